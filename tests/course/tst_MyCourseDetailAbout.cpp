#include "TestMain.h"
#include "TestMetaTypes.h"
#include "base/LocalizationManager.h"
#include "course/CourseDetail.h"
#include "course/MyCourseDetailAbout.h"

#include <QtTest>

#include <optional>

namespace {

CourseDetail detail()
{
    CourseDetail course = CourseDetail::sample();
    course.name = QStringLiteral("Negotiation basics");
    course.categoryName = QStringLiteral("Sales");
    course.levelName = QStringLiteral("Beginner");
    course.enrollmentType = QStringLiteral("self");
    course.status = std::nullopt;
    course.hasManyTodos = false;
    course.isLearningPathCourse = std::nullopt;
    // Nothing optional: each test adds the rows it looks at.
    course.contributors = std::nullopt;
    course.tags.clear();
    course.session.clear();
    course.prerequisites = std::nullopt;
    course.hasPrerequisites = std::nullopt;
    course.prerequisiteDescription = std::nullopt;
    return course;
}

Prerequisite prerequisite(qint64 id, bool published)
{
    Prerequisite item;
    item.id = id;
    item.prerequisiteId = id;
    item.prerequisiteName = QStringLiteral("Course %1").arg(id);
    item.isPublished = published;
    return item;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<float>)

// The rows of the about tab: which show and their texts, and the un-enrol button.
class TestMyCourseDetailAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Course days are the same day everywhere: shown from a zone west of UTC.
        qputenv("TZ", "America/Los_Angeles");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void cleanup() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    // Each text is one sentence of the current language with the number or the names in it, and the
    // dates are written the language's way; exactly one learner takes the singular.
    void textsInEachLanguage_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<qint64>("enrolled");
        QTest::addColumn<QString>("learners");
        QTest::addColumn<QString>("authors");
        QTest::addColumn<QString>("dates");
        const auto en = SelectedLanguage::english;
        const auto es = SelectedLanguage::spanish;
        const auto hi = SelectedLanguage::hindi;
        QTest::newRow("en, none") << en << qint64(0) << QStringLiteral("0 learners enrolled")
                                  << QStringLiteral("Authors: Ada, Grace")
                                  << QStringLiteral("05 Jan 2024 - 29 Feb 2024");
        QTest::newRow("en, one") << en << qint64(1) << QStringLiteral("1 learner enrolled")
                                 << QStringLiteral("Authors: Ada, Grace")
                                 << QStringLiteral("05 Jan 2024 - 29 Feb 2024");
        QTest::newRow("es, one") << es << qint64(1) << QStringLiteral("1 alumno inscrito")
                                 << QStringLiteral("Autores: Ada, Grace")
                                 << QStringLiteral("05 ene 2024 - 29 feb 2024");
        QTest::newRow("es, two") << es << qint64(2) << QStringLiteral("2 alumnos inscritos")
                                 << QStringLiteral("Autores: Ada, Grace")
                                 << QStringLiteral("05 ene 2024 - 29 feb 2024");
        QTest::newRow("hi, one") << hi << qint64(1) << QStringLiteral("1 शिक्षार्थी नामांकित")
                                 << QStringLiteral("लेखक: Ada, Grace")
                                 << QStringLiteral("05 जन॰ 2024 - 29 फ़र॰ 2024");
        QTest::newRow("hi, two") << hi << qint64(2) << QStringLiteral("2 शिक्षार्थी नामांकित")
                                 << QStringLiteral("लेखक: Ada, Grace")
                                 << QStringLiteral("05 जन॰ 2024 - 29 फ़र॰ 2024");
    }

    void textsInEachLanguage()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(qint64, enrolled);
        QFETCH(QString, learners);
        QFETCH(QString, authors);
        QFETCH(QString, dates);
        LocalizationManager::shared().setLanguage(language);
        CourseDetail course = detail();
        course.enrolledStudents = enrolled;
        course.contributors = QStringLiteral("Ada, Grace");
        course.startDate = QStringLiteral("2024-01-05");
        course.endDate = QStringLiteral("2024-02-29");
        MyCourseDetailAbout about;
        about.setCourseDetail(course);
        QCOMPARE(about.learnersText(), learners);
        QCOMPARE(MyCourseDetailAbout::learnersText(enrolled), learners);
        QCOMPARE(about.authorsText(), authors);
        QCOMPARE(about.datesText(), dates);
    }

    void creditBadge_data()
    {
        QTest::addColumn<std::optional<QString>>("score");
        QTest::addColumn<std::optional<float>>("shown");
        QTest::newRow("absent") << std::optional<QString>() << std::optional<float>();
        QTest::newRow("zero") << std::optional<QString>("0") << std::optional<float>();
        QTest::newRow("zero with decimals") << std::optional<QString>("0.00") << std::optional<float>();
        QTest::newRow("letters") << std::optional<QString>("abc") << std::optional<float>();
        QTest::newRow("not a finite number") << std::optional<QString>("nan") << std::optional<float>();
        QTest::newRow("two and a half") << std::optional<QString>("2.5") << std::optional<float>(2.5f);
    }

    void creditBadge()
    {
        QFETCH(std::optional<QString>, score);
        QFETCH(std::optional<float>, shown);
        CourseDetail course = detail();
        course.creditScore = score;
        QCOMPARE(MyCourseDetailAbout::creditScore(course), shown);
        MyCourseDetailAbout about;
        about.setCourseDetail(course);
        QCOMPARE(about.showCredit(), shown.has_value());
    }

    void unenrollButton_data()
    {
        QTest::addColumn<std::optional<QString>>("enrollmentType");
        QTest::addColumn<std::optional<qint64>>("status");
        QTest::addColumn<bool>("hasManyTodos");
        QTest::addColumn<std::optional<bool>>("learningPathCourse");
        QTest::addColumn<bool>("shown");

        const std::optional<QString> self = QStringLiteral("self");
        QTest::newRow("self, no status")
            << self << std::optional<qint64>() << false << std::optional<bool>() << true;
        QTest::newRow("self, status 0")
            << self << std::optional<qint64>(0) << false << std::optional<bool>(false) << true;
        QTest::newRow("self, status 1")
            << self << std::optional<qint64>(1) << false << std::optional<bool>() << true;
        QTest::newRow("self, status 2")
            << self << std::optional<qint64>(2) << false << std::optional<bool>() << false;
        QTest::newRow("assigned") << std::optional<QString>("assigned") << std::optional<qint64>() << false
                                  << std::optional<bool>() << false;
        QTest::newRow("no enrolment type")
            << std::optional<QString>() << std::optional<qint64>() << false << std::optional<bool>() << false;
        QTest::newRow("with to-dos") << self << std::optional<qint64>() << true << std::optional<bool>()
                                     << false;
        QTest::newRow("learning-path course")
            << self << std::optional<qint64>() << false << std::optional<bool>(true) << false;
    }

    void unenrollButton()
    {
        QFETCH(std::optional<QString>, enrollmentType);
        QFETCH(std::optional<qint64>, status);
        QFETCH(bool, hasManyTodos);
        QFETCH(std::optional<bool>, learningPathCourse);
        QFETCH(bool, shown);
        CourseDetail course = detail();
        course.enrollmentType = enrollmentType;
        course.status = status;
        course.hasManyTodos = hasManyTodos;
        course.isLearningPathCourse = learningPathCourse;
        QCOMPARE(MyCourseDetailAbout::showUnenroll(course), shown);
    }

    void datesAndCategory_data()
    {
        QTest::addColumn<std::optional<QString>>("start");
        QTest::addColumn<std::optional<QString>>("end");
        QTest::addColumn<std::optional<QString>>("subcategory");
        QTest::addColumn<bool>("datesShown");
        QTest::addColumn<QString>("dates");
        QTest::addColumn<QString>("category");

        QTest::newRow("both days") << std::optional<QString>("2024-01-05")
                                   << std::optional<QString>("2024-02-29")
                                   << std::optional<QString>("Soft skills") << true
                                   << QStringLiteral("05 Jan 2024 - 29 Feb 2024")
                                   << QStringLiteral("Sales > Soft skills");
        QTest::newRow("no end day, no subcategory")
            << std::optional<QString>("2024-01-05") << std::optional<QString>() << std::optional<QString>()
            << true << QStringLiteral("05 Jan 2024 - ") << QStringLiteral("Sales");
        QTest::newRow("start day unreadable")
            << std::optional<QString>("05/01/2024") << std::optional<QString>("2024-02-29")
            << std::optional<QString>() << true << QStringLiteral(" - 29 Feb 2024")
            << QStringLiteral("Sales");
        QTest::newRow("no start day")
            << std::optional<QString>() << std::optional<QString>("2024-02-29") << std::optional<QString>()
            << false << QString() << QStringLiteral("Sales");
    }

    void datesAndCategory()
    {
        QFETCH(std::optional<QString>, start);
        QFETCH(std::optional<QString>, end);
        QFETCH(std::optional<QString>, subcategory);
        QFETCH(bool, datesShown);
        QFETCH(QString, dates);
        QFETCH(QString, category);
        CourseDetail course = detail();
        course.startDate = start;
        course.endDate = end;
        course.subcategory = subcategory;
        MyCourseDetailAbout about;
        about.setCourseDetail(course);
        QCOMPARE(about.showDates(), datesShown);
        QCOMPARE(about.datesText(), dates);
        QCOMPARE(about.categoryText(), category);
    }

    void authorsTagsPrerequisitesAndSessions()
    {
        CourseDetail course = detail();
        MyCourseDetailAbout about;
        about.setCourseDetail(course);
        QVERIFY(!about.showAuthors());
        QVERIFY(!about.showTags());
        QVERIFY(!about.showSessions());
        QVERIFY(!about.showPrerequisites());

        course.contributors = QStringLiteral("Ada, Grace");
        course.tags = {QStringLiteral("sales"), QStringLiteral("talks")};
        course.session = {SecondarySession::make(
            QStringLiteral("Kick-off"), QStringLiteral("2027-03-10"), QStringLiteral("14:00"),
            QStringLiteral("15:30"),
            Location{1, QStringLiteral("Online"), std::nullopt, 1, QStringLiteral("active")}, {})};
        // Prerequisites listed but the flag is missing: the column stays empty.
        course.prerequisites =
            QList<Prerequisite>{prerequisite(1, true), prerequisite(2, false), prerequisite(3, true)};
        about.setCourseDetail(course);
        QVERIFY(about.showAuthors());
        QCOMPARE(about.authorsText(), QStringLiteral("Authors: Ada, Grace"));
        QCOMPARE(about.tags(), course.tags);
        QVERIFY(!about.showPrerequisites());
        QCOMPARE(about.prerequisiteDescription(), QStringLiteral(" "));
        const QVariantList sessions = about.sessions();
        QCOMPARE(sessions.size(), 1);
        QCOMPARE(sessions.constFirst().toMap().value("name").toString(), QStringLiteral("Kick-off"));
        QCOMPARE(sessions.constFirst().toMap().value("place").toString(), QStringLiteral("Online"));
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        QCOMPARE(about.sessions().constFirst().toMap().value("place").toString(), QStringLiteral("En línea"));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QVERIFY(sessions.constFirst().toMap().value("schedule").toString().contains(QLatin1String("2027")));

        // With the flag the published ones show, in list order.
        course.hasPrerequisites = true;
        course.prerequisiteDescription = QStringLiteral("<p>First these.</p>");
        about.setCourseDetail(course);
        QVERIFY(about.showPrerequisites());
        QCOMPARE(about.prerequisiteDescription(), QStringLiteral("<p>First these.</p>"));
        QStringList names;
        for (const QVariant &card : about.prerequisites())
            names.append(card.toMap().value("prerequisiteName").toString());
        QCOMPARE(names, (QStringList{QStringLiteral("Course 1"), QStringLiteral("Course 3")}));
    }
};

VELMORA_TEST_MAIN(TestMyCourseDetailAbout)
#include "tst_MyCourseDetailAbout.moc"
