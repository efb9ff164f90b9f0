// The rules of the instructor-led about tab and of the session and prerequisite cards, as tables:
// which sections show, the chip texts in three languages and three time zones, the un-enrol block and
// its alert, the session card's times across midnight and its venue, the prerequisite badge and status.

#include "TestMain.h"
#include "TestMetaTypes.h"

#include "base/LocalizationManager.h"
#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"
#include "course/Session.h"
#include "ilt/InstructorLedAbout.h"
#include "ilt/PrerequisiteCard.h"
#include "ilt/SessionCard.h"

#include <QSignalSpy>
#include <QtTest>

#include <time.h>

namespace {

void aboutZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

std::optional<QString> aboutText(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

std::optional<bool> aboutFlag(int value)
{
    return value < 0 ? std::nullopt : std::optional<bool>(value == 1);
}

// A course with nothing optional: each test adds what it looks at.
CourseDetail course()
{
    CourseDetail detail = CourseDetail::sample();
    detail.type = CourseType::instructorLed;
    detail.name = QStringLiteral("Harbour safety");
    detail.categoryName = QStringLiteral("Operations");
    detail.subcategory = std::nullopt;
    detail.levelName = QStringLiteral("Beginner");
    detail.enrollmentType = std::nullopt;
    detail.status = std::nullopt;
    detail.hasManyTodos = false;
    detail.isLearningPathCourse = std::nullopt;
    detail.contributors = std::nullopt;
    detail.creditScore = std::nullopt;
    detail.tags.clear();
    detail.batchSessionSummary.clear();
    detail.session.clear();
    detail.prerequisites = std::nullopt;
    detail.hasPrerequisites = std::nullopt;
    detail.prerequisiteDescription = std::nullopt;
    return detail;
}

Prerequisite aboutPrerequisite(qint64 id, bool published, bool mandatory = false,
                               std::optional<QString> status = std::nullopt)
{
    Prerequisite item;
    item.id = id;
    item.prerequisiteId = id;
    item.prerequisiteName = QStringLiteral("Course %1").arg(id);
    item.isPublished = published;
    item.isMandatory = mandatory;
    item.status = std::move(status);
    return item;
}

ILTSession aboutSession(const QString &name)
{
    ILTSession session;
    session.name = name;
    session.date = QStringLiteral("2027-03-10");
    session.startTime = QStringLiteral("09:00");
    session.endTime = QStringLiteral("10:30");
    session.location = QStringLiteral("Quay hall");
    return session;
}

SecondarySession session(const QString &date, const QString &start, const QString &end, const QString &venue,
                         std::optional<QString> address)
{
    Location location;
    location.location = venue;
    location.address = std::move(address);
    return SecondarySession::make(QStringLiteral("Drill"), date, start, end, location, {});
}

} // namespace

class TestInstructorLedAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void cleanup()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        aboutZone("UTC");
    }

    // Tags, credit, prerequisites and sessions each show only with their data; title, classification
    // and description always.
    void sections_data()
    {
        QTest::addColumn<bool>("withTags");
        QTest::addColumn<bool>("withSessions");
        QTest::addColumn<int>("hasPrerequisites"); // -1 absent
        QTest::addColumn<int>("list");             // -1 absent, 0 empty, 1 half published
        QTest::addColumn<QString>("credit");       // "-" absent
        QTest::addColumn<bool>("showsTags");
        QTest::addColumn<bool>("showsSessions");
        QTest::addColumn<bool>("showsPrerequisites");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("showsCredit");
        QTest::addColumn<float>("creditValue");

        QTest::newRow("shortest") << false << false << -1 << -1 << "-" << false << false << false
                                  << QStringList() << false << 0.0f;
        QTest::newRow("credit zero") << false << false << 0 << 1 << "0" << false << false << false
                                     << QStringList() << false << 0.0f;
        QTest::newRow("credit 0.00") << true << false << -1 << -1 << "0.00" << true << false << false
                                     << QStringList() << false << 0.0f;
        QTest::newRow("credit 2.5") << false << true << -1 << -1 << "2.5" << false << true << false
                                    << QStringList() << true << 2.5f;
        QTest::newRow("credit letters") << false << false << -1 << -1 << "two" << false << false << false
                                        << QStringList() << false << 0.0f;
        QTest::newRow("prerequisites, no list")
            << false << false << 1 << -1 << "-" << false << false << true << QStringList() << false << 0.0f;
        QTest::newRow("prerequisites, empty list")
            << false << false << 1 << 0 << "-" << false << false << true << QStringList() << false << 0.0f;
        QTest::newRow("prerequisites, half published")
            << true << true << 1 << 1 << "1" << true << true << true
            << QStringList{QStringLiteral("Course 1"), QStringLiteral("Course 3")} << true << 1.0f;
    }

    void sections()
    {
        QFETCH(bool, withTags);
        QFETCH(bool, withSessions);
        QFETCH(int, hasPrerequisites);
        QFETCH(int, list);
        QFETCH(QString, credit);

        CourseDetail detail = course();
        if (withTags)
            detail.tags = {QStringLiteral("safety"), QStringLiteral("harbour")};
        if (withSessions)
            detail.batchSessionSummary = {aboutSession(QStringLiteral("Morning")),
                                          aboutSession(QStringLiteral("Evening"))};
        detail.hasPrerequisites = aboutFlag(hasPrerequisites);
        if (list == 0)
            detail.prerequisites = QList<Prerequisite>();
        if (list == 1)
            detail.prerequisites =
                QList<Prerequisite>{aboutPrerequisite(1, true), aboutPrerequisite(2, false),
                                    aboutPrerequisite(3, true), aboutPrerequisite(4, false)};
        if (credit != QLatin1String("-"))
            detail.creditScore = credit;

        InstructorLedAbout about;
        about.setCourseDetail(detail);
        QTEST(about.showTags(), "showsTags");
        QTEST(about.showSessions(), "showsSessions");
        QTEST(about.showPrerequisites(), "showsPrerequisites");
        QStringList rows;
        for (const QVariant &row : about.prerequisites())
            rows << row.toMap().value(QStringLiteral("prerequisiteName")).toString();
        QTEST(rows, "rows");
        QTEST(about.showCredit(), "showsCredit");
        QTEST(about.creditValue(), "creditValue");
        QCOMPARE(about.sessions().size(), withSessions ? 2 : 0);
        if (withSessions)
            QCOMPARE(about.sessions().constLast().toMap().value(QStringLiteral("name")).toString(),
                     QStringLiteral("Evening"));
    }

    // The card list below the description: the published prerequisites, then the sessions under
    // their heading; a hidden section gives no rows.
    void cardRows_data()
    {
        QTest::addColumn<int>("hasPrerequisites"); // -1 absent
        QTest::addColumn<bool>("withSessions");
        QTest::addColumn<QStringList>("rows");

        const QStringList sessions{QStringLiteral("sessionsHeading"), QStringLiteral("session Morning"),
                                   QStringLiteral("session Evening")};
        QTest::newRow("both")
            << 1 << true
            << (QStringList{QStringLiteral("prerequisite Course 1"), QStringLiteral("prerequisite Course 3")}
                << sessions);
        QTest::newRow("prerequisites only")
            << 1 << false
            << QStringList{QStringLiteral("prerequisite Course 1"), QStringLiteral("prerequisite Course 3")};
        QTest::newRow("prerequisites hidden") << 0 << true << sessions;
        QTest::newRow("prerequisites absent") << -1 << false << QStringList();
    }

    void cardRows()
    {
        QFETCH(int, hasPrerequisites);
        QFETCH(bool, withSessions);
        CourseDetail detail = course();
        detail.hasPrerequisites = aboutFlag(hasPrerequisites);
        detail.prerequisites = QList<Prerequisite>{aboutPrerequisite(1, true), aboutPrerequisite(2, false),
                                                   aboutPrerequisite(3, true)};
        if (withSessions)
            detail.batchSessionSummary = {aboutSession(QStringLiteral("Morning")),
                                          aboutSession(QStringLiteral("Evening"))};
        InstructorLedAbout about;
        about.setCourseDetail(detail);
        QStringList rows;
        for (const QVariant &row : about.rows()) {
            const QVariantMap map = row.toMap();
            const QVariantMap fields = map.value(QStringLiteral("fields")).toMap();
            const QString name =
                fields.value(QStringLiteral("prerequisiteName"), fields.value(QStringLiteral("name")))
                    .toString();
            rows << (map.value(QStringLiteral("kind")).toString() + QLatin1Char(' ') + name).trimmed();
        }
        QTEST(rows, "rows");
    }

    void learnersText_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");

        QTest::newRow("en 0") << SelectedLanguage::english << qint64(0)
                              << QStringLiteral("0 learners enrolled");
        QTest::newRow("en 1") << SelectedLanguage::english << qint64(1)
                              << QStringLiteral("1 learner enrolled");
        QTest::newRow("en 2") << SelectedLanguage::english << qint64(2)
                              << QStringLiteral("2 learners enrolled");
        QTest::newRow("es 0") << SelectedLanguage::spanish << qint64(0)
                              << QStringLiteral("0 alumnos en el curso");
        QTest::newRow("es 1") << SelectedLanguage::spanish << qint64(1)
                              << QStringLiteral("1 alumno en el curso");
        QTest::newRow("es 2") << SelectedLanguage::spanish << qint64(2)
                              << QStringLiteral("2 alumnos en el curso");
        QTest::newRow("hi 1") << SelectedLanguage::hindi << qint64(1) << QStringLiteral("1 शिक्षार्थी नामांकित");
        QTest::newRow("hi 2") << SelectedLanguage::hindi << qint64(2) << QStringLiteral("2 शिक्षार्थी नामांकित");
    }

    void learnersText()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(qint64, count);
        LocalizationManager::shared().setLanguage(language);
        QTEST(InstructorLedAbout::learnersText(count), "expected");
    }

    // Run dates are calendar days: the same day in every zone, the Part's shift west of UTC mended.
    void datesText_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");

        const QList<QByteArray> zones{"UTC", "Etc/GMT+5", "Asia/Kolkata"};
        for (const QByteArray &zone : zones) {
            QTest::addRow("%s both", zone.constData())
                << zone << "2027-03-01"
                << "2027-03-31" << QStringLiteral("01 Mar 2027 - 31 Mar 2027");
            QTest::addRow("%s start only", zone.constData())
                << zone << "2027-03-01" << QString() << QStringLiteral("01 Mar 2027 - ");
            QTest::addRow("%s end only", zone.constData())
                << zone << QString() << "2027-03-31" << QStringLiteral(" - 31 Mar 2027");
            // No day to show: no text rather than a lone dash, and the tab leaves the row out.
            QTest::addRow("%s none", zone.constData()) << zone << QString() << QString() << QString();
            QTest::addRow("%s unreadable", zone.constData()) << zone << "01/03/2027"
                                                             << "2027-13-01" << QString();
        }
    }

    void datesText()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, start);
        QFETCH(QString, end);
        aboutZone(zone);
        const auto field = [](const QString &value) {
            return value.isNull() ? std::nullopt : std::optional<QString>(value);
        };
        QTEST(InstructorLedAbout::datesText(field(start), field(end)), "expected");
    }

    void categoryText_data()
    {
        QTest::addColumn<std::optional<QString>>("subcategory");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with") << aboutText("Ports") << QStringLiteral("Operations > Ports");
        // No arrow pointing at nothing.
        QTest::newRow("without") << aboutText(nullptr) << QStringLiteral("Operations");
        QTest::newRow("empty") << aboutText("") << QStringLiteral("Operations");
    }

    void categoryText()
    {
        QFETCH(std::optional<QString>, subcategory);
        QTEST(InstructorLedAbout::categoryText(QStringLiteral("Operations"), subcategory), "expected");
    }

    void unenrollBlock_data()
    {
        QTest::addColumn<std::optional<QString>>("enrollmentType");
        QTest::addColumn<int>("status"); // -1 absent
        QTest::addColumn<bool>("hasManyTodos");
        QTest::addColumn<int>("isLearningPathCourse"); // -1 absent
        QTest::addColumn<bool>("shown");

        QTest::newRow("self, nothing else") << aboutText("self") << -1 << false << -1 << true;
        QTest::newRow("self, status 1, not a path") << aboutText("self") << 1 << false << 0 << true;
        QTest::newRow("self, status 2") << aboutText("self") << 2 << false << -1 << false;
        QTest::newRow("self, many to-dos") << aboutText("self") << -1 << true << -1 << false;
        QTest::newRow("self, learning path") << aboutText("self") << 0 << false << 1 << false;
        QTest::newRow("Self") << aboutText("Self") << -1 << false << -1 << false;
        QTest::newRow("absent") << aboutText(nullptr) << -1 << false << -1 << false;
        QTest::newRow("assigned") << aboutText("assigned") << 1 << false << 0 << false;
    }

    void unenrollBlock()
    {
        QFETCH(std::optional<QString>, enrollmentType);
        QFETCH(int, status);
        QFETCH(bool, hasManyTodos);
        QFETCH(int, isLearningPathCourse);

        CourseDetail detail = course();
        detail.enrollmentType = enrollmentType;
        detail.status = status < 0 ? std::nullopt : std::optional<qint64>(status);
        detail.hasManyTodos = hasManyTodos;
        detail.isLearningPathCourse = aboutFlag(isLearningPathCourse);
        QTEST(InstructorLedAbout::showUnenroll(detail), "shown");
    }

    // The host presents on the flag: at that moment the kind must already be `first`, never the kind
    // of the previous alert.
    void unenrollRaisesTheFirstAlert()
    {
        CourseDetailViewModel viewModel(Course::sample());
        viewModel.setCurrentAlert(CurrentAlert::second);
        InstructorLedAbout about;
        about.setViewModel(&viewModel);

        std::optional<CurrentAlert> kindWhenRaised;
        connect(&viewModel, &CourseDetailViewModel::isAlertPresentedChanged, this, [&] {
            if (viewModel.isAlertPresented())
                kindWhenRaised = viewModel.currentAlert();
        });
        about.unenrollTapped();
        QVERIFY(viewModel.isAlertPresented());
        QCOMPARE(kindWhenRaised, std::optional<CurrentAlert>(CurrentAlert::first));
    }

    // The tab draws the detail it is given; without one, the view model's loaded detail.
    void givenDetailOrTheViewModels()
    {
        CourseDetailViewModel viewModel(Course::sample());
        InstructorLedAbout about;
        about.setViewModel(&viewModel);
        QVERIFY(!about.isInstructorLed());

        CourseDetail detail = course();
        detail.name = QStringLiteral("Given");
        about.setCourseDetailValue(QVariant::fromValue(detail));
        QCOMPARE(about.name(), QStringLiteral("Given"));
        QVERIFY(about.isInstructorLed());
        detail.type = CourseType::selfPaced;
        about.setCourseDetail(detail);
        QVERIFY(!about.isInstructorLed());
    }

    // A session's day and times are one UTC instant each, shown in local time: a late session moves to
    // the next day east of UTC and an early one to the previous day west of it.
    void sessionCardTimes_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");

        QTest::newRow("late, UTC") << QByteArray("UTC") << "22:00"
                                   << "23:30"
                                   << "10 Mar 2027"
                                   << "10:00 PM -11:30 PM";
        QTest::newRow("late, UTC-5") << QByteArray("Etc/GMT+5") << "22:00"
                                     << "23:30"
                                     << "10 Mar 2027"
                                     << "05:00 PM -06:30 PM";
        QTest::newRow("late, UTC+5:30") << QByteArray("Asia/Kolkata") << "22:00"
                                        << "23:30"
                                        << "11 Mar 2027"
                                        << "03:30 AM -05:00 AM";
        QTest::newRow("early, UTC") << QByteArray("UTC") << "02:00"
                                    << "03:00"
                                    << "10 Mar 2027"
                                    << "02:00 AM -03:00 AM";
        QTest::newRow("early, UTC-5") << QByteArray("Etc/GMT+5") << "02:00"
                                      << "03:00"
                                      << "09 Mar 2027"
                                      << "09:00 PM -10:00 PM";
        QTest::newRow("early, UTC+5:30") << QByteArray("Asia/Kolkata") << "02:00"
                                         << "03:00"
                                         << "10 Mar 2027"
                                         << "07:30 AM -08:30 AM";
        QTest::newRow("unreadable times") << QByteArray("UTC") << "9am"
                                          << ""
                                          << "10 Mar 2027"
                                          << " -";
    }

    void sessionCardTimes()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, start);
        QFETCH(QString, end);
        aboutZone(zone);
        const QVariantMap fields = SessionCard::fields(
            session(QStringLiteral("2027-03-10"), start, end, QStringLiteral("Quay hall"), std::nullopt));
        QCOMPARE(fields.value(QStringLiteral("name")).toString(), QStringLiteral("Drill"));
        QTEST(fields.value(QStringLiteral("day")).toString(), "day");
        QTEST(fields.value(QStringLiteral("time")).toString(), "time");

        // The instructor-led tab's batch card reads the same instant.
        ILTSession batch;
        batch.name = QStringLiteral("Drill");
        batch.date = QStringLiteral("2027-03-10");
        batch.startTime = start;
        batch.endTime = end;
        InstructorLedAbout about;
        CourseDetail detail = course();
        detail.batchSessionSummary = {batch};
        about.setCourseDetail(detail);
        const QVariantMap card = about.sessions().constFirst().toMap();
        QTEST(card.value(QStringLiteral("day")).toString(), "day");
        QTEST(card.value(QStringLiteral("time")).toString(), "time");
    }

    void venueFragment_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QString>("venue");
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<QString>("venueName");
        QTest::addColumn<QString>("fragment");

        QTest::newRow("online") << SelectedLanguage::english << "Online" << aboutText("<p>ignored</p>")
                                << "Online"
                                << "Online";
        QTest::newRow("online, es") << SelectedLanguage::spanish << "Online" << aboutText(nullptr)
                                    << "En línea"
                                    << "En línea";
        QTest::newRow("online in other case")
            << SelectedLanguage::english << "online" << aboutText("<p>Pier 4</p>") << "online"
            << "<p>Pier 4</p>";
        QTest::newRow("address") << SelectedLanguage::english << "Quay hall"
                                 << aboutText("<p>Pier 4</p><p>Bergen</p>") << "Quay hall"
                                 << "<p>Pier 4</p><p>Bergen</p>";
        QTest::newRow("none") << SelectedLanguage::english << "Quay hall" << aboutText(nullptr) << "Quay hall"
                              << "";
    }

    void venueFragment()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(QString, venue);
        QFETCH(std::optional<QString>, address);
        LocalizationManager::shared().setLanguage(language);
        const QVariantMap fields = SessionCard::fields(session(
            QStringLiteral("2027-03-10"), QStringLiteral("09:00"), QStringLiteral("10:00"), venue, address));
        QTEST(fields.value(QStringLiteral("venueName")).toString(), "venueName");
        QTEST(fields.value(QStringLiteral("venueFragment")).toString(), "fragment");
    }

    void prerequisiteBadge_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("background");
        QTest::newRow("mandatory") << true << "Mandatory"
                                   << "priorityHigh"
                                   << "priorityHigh100";
        QTest::newRow("optional") << false << "Optional"
                                  << "optionalFontColor"
                                  << "optionalColor";
    }

    void prerequisiteBadge()
    {
        QFETCH(bool, mandatory);
        const QVariantMap fields = PrerequisiteCard::fields(aboutPrerequisite(1, true, mandatory));
        QTEST(fields.value(QStringLiteral("badgeText")).toString(), "text");
        QTEST(fields.value(QStringLiteral("badgeColour")).toString(), "colour");
        QTEST(fields.value(QStringLiteral("badgeBackground")).toString(), "background");
    }

    void prerequisiteStatus_data()
    {
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("colour");

        QTest::newRow("yet to start") << aboutText("Yet to start") << true << "Yet to start"
                                      << "yetToStartNew"
                                      << "priorityHigh";
        QTest::newRow("in progress") << aboutText("In Progress") << true << "Ongoing"
                                     << "inProgressNew"
                                     << "priorityMedium";
        QTest::newRow("completed") << aboutText("Completed") << true << "Completed"
                                   << "completedNew"
                                   << "priorityLow";
        QTest::newRow("lower case") << aboutText("in progress") << false << ""
                                    << ""
                                    << "";
        QTest::newRow("other case") << aboutText("Yet To Start") << false << ""
                                    << ""
                                    << "";
        QTest::newRow("other") << aboutText("Expired") << false << ""
                               << ""
                               << "";
        QTest::newRow("absent") << aboutText(nullptr) << false << ""
                                << ""
                                << "";
    }

    void prerequisiteStatus()
    {
        QFETCH(std::optional<QString>, status);
        const QVariantMap fields = PrerequisiteCard::fields(aboutPrerequisite(1, true, true, status));
        QTEST(fields.value(QStringLiteral("hasStatus")).toBool(), "shown");
        QTEST(fields.value(QStringLiteral("statusTitle")).toString(), "title");
        QTEST(fields.value(QStringLiteral("statusAsset")).toString(), "asset");
        QTEST(fields.value(QStringLiteral("statusColour")).toString(), "colour");
    }
};

VELMORA_TEST_GUILESS_MAIN(TestInstructorLedAbout)
#include "tst_InstructorLedAbout.moc"
