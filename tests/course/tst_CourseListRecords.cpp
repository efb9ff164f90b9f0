// The course list's records: the course and its page, the list query, the category tabs.

#include "RecordFixture.h"
#include "TestMain.h"
#include "TestMetaTypes.h"
#include "course/Course.h"
#include "course/CourseQuery.h"
#include "course/MyCoursesCategory.h"
#include "ilt/ILTCourseQuery.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include <TestPaths.h>

using namespace RecordFixture;

namespace {

QByteArray page()
{
    return read(VELMORA_TEST_DATA("/course_page.json"));
}

QJsonObject encodedObject(const Encodable &value)
{
    return jsonObject(value, JSONEncoder()).value().toObject();
}

} // namespace

class tst_CourseListRecords : public QObject {
    Q_OBJECT

private slots:
    void pageAsSent()
    {
        const auto decoded = decodeBothWays<CourseResult>(page());
        QVERIFY(decoded.isSuccess());
        const CourseResult &result = decoded.value();
        QCOMPARE(result.data.size(), 2);
        QCOMPARE(result.total, 2);
        QCOMPARE(result.from, std::optional<qint64>(1));
        QCOMPARE(result.path, QUrl(QStringLiteral("https://api.example.com/api/mobile/courses")));
        QVERIFY(!result.prevPageUrl);
        QCOMPARE(result.nextPageUrl->query(), QStringLiteral("page=2"));

        const Course &first = result.data.at(0);
        QCOMPARE(first.id, 12);
        QCOMPARE(first.createdAt, QStringLiteral("2023-04-01T09:00:00.000000Z"));
        QCOMPARE(first.accessRight, AccessRight::open);
        QCOMPARE(first.type, CourseType::selfPaced);
        QCOMPARE(first.imageUrlSmall->path(), QStringLiteral("/courses/12/cover-small.png"));
        QCOMPARE(first.isOverdueCourse, std::optional<bool>(true));
        QCOMPARE(first.creditScore, std::optional<QString>(QStringLiteral("4.5")));

        // The optional fields the second course leaves out are absent, with no default put in.
        const Course &second = result.data.at(1);
        QCOMPARE(second.type, CourseType::instructorLed);
        QVERIFY(!second.image && !second.isArchived && !second.isCompleted && !second.imageUrl &&
                !second.imageUrlSmall && !second.status && !second.order && !second.progress &&
                !second.isLockedCourse && !second.isOverdueCourse && !second.creditScore);
    }

    // One change to the page as sent, and whether the page still decodes.
    void pageDecoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("type outside the raw values") << "data/1/type" << QByteArray(R"("blended")") << false;
        QTest::newRow("type in other letter case") << "data/1/type" << QByteArray(R"("Self_Paced")") << false;
        QTest::newRow("access right unknown") << "data/0/access_right" << QByteArray(R"("closed")") << false;
        QTest::newRow("category missing") << "data/1/category" << absent << false;
        QTest::newRow("level null") << "data/1/level" << QByteArray("null") << false;
        QTest::newRow("created_at missing") << "data/0/created_at" << absent << false;
        QTest::newRow("id missing") << "data/1/id" << absent << false;
        QTest::newRow("progress as text") << "data/0/progress" << QByteArray(R"("40")") << false;
        QTest::newRow("progress with a fraction") << "data/0/progress" << QByteArray("75.5") << false;
        QTest::newRow("progress whole") << "data/0/progress" << QByteArray("75") << true;
        QTest::newRow("flag as a number") << "data/0/is_published" << QByteArray("1") << false;
        QTest::newRow("optional flag as a number") << "data/0/is_archived" << QByteArray("0") << false;
        QTest::newRow("name as a number") << "data/0/name" << QByteArray("5") << false;
        QTest::newRow("optional null") << "data/0/credit_score" << QByteArray("null") << true;
        QTest::newRow("image URL empty") << "data/0/image_url" << QByteArray(R"("")") << true;
        QTest::newRow("image URL invalid")
            << "data/0/image_url" << QByteArray("\"http://exa mple.com/a.png\"") << true;
        QTest::newRow("image URL a number") << "data/0/image_url" << QByteArray("5") << false;
        QTest::newRow("from null") << "from" << QByteArray("null") << true;
        QTest::newRow("to missing") << "to" << absent << true;
        QTest::newRow("next page null") << "next_page_url" << QByteArray("null") << true;
        QTest::newRow("path empty") << "path" << QByteArray(R"("")") << false;
        QTest::newRow("total missing") << "total" << absent << false;
        QTest::newRow("no rows") << "data" << QByteArray("[]") << true;
        QTest::newRow("rows not a list") << "data" << QByteArray("{}") << false;
    }
    void pageDecoding()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QCOMPARE(decodeBothWays<CourseResult>(withChange(page(), path, value)).isSuccess(), decodes);
    }

    // An empty or invalid picture address is no address; it never fails the page.
    void badImageAddressesAreAbsent()
    {
        for (const QByteArray &text : {QByteArray(R"("")"), QByteArray("\"http://exa mple.com/a.png\""),
                                       QByteArray("\"https://cdn.example.com/a b.png\"")}) {
            const auto decoded = decodeBothWays<CourseResult>(withChange(page(), "data/0/image_url", text));
            QVERIFY2(decoded.isSuccess(), text);
            QVERIFY2(!decoded.value().data.at(0).imageUrl, text);
            QVERIFY(decoded.value().data.at(0).imageUrlSmall);
        }
        const auto empty = decodeBothWays<CourseResult>(
            withChange(withChange(withChange(page(), "data", "[]"), "from", "null"), "to", "null"));
        QVERIFY(empty.isSuccess());
        QVERIFY(!empty.value().from && !empty.value().to);
    }

    void equalityIsById()
    {
        Course a = decodeBothWays<CourseResult>(page()).value().data.at(0);
        Course renamed = a;
        renamed.name = QStringLiteral("Another name");
        QCOMPARE(a, renamed);
        QVERIFY(!a.hasSameFields(renamed));
        Course other = a;
        other.id = 99;
        QVERIFY(!(a == other));
        Course minusOne = a;
        minusOne.id = -1;
        QCOMPARE(minusOne, Course::sample());
    }

    // The navigation state skips a value equal to the one it holds; a course with the same id and
    // other fields is still a new target.
    void courseTargetTakesAFullerCourseWithTheSameId()
    {
        AppState state;
        QSignalSpy changed(&state, &AppState::courseChanged);
        Course placeholder;
        placeholder.id = 12;
        state.setCourse(placeholder);
        Course full = decodeBothWays<CourseResult>(page()).value().data.at(0);
        state.setCourse(full);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(state.course()->name, QStringLiteral("Negotiation basics"));
        state.setCourse(full);
        QCOMPARE(changed.count(), 2);
        state.setCourse(std::nullopt);
        QCOMPARE(changed.count(), 3);
    }

    void creditScore_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<float>("credit");
        QTest::newRow("decimal") << std::optional<QString>("4.5") << 4.5f;
        QTest::newRow("absent") << std::optional<QString>() << 0.f;
        QTest::newRow("letters") << std::optional<QString>("abc") << 0.f;
        QTest::newRow("empty") << std::optional<QString>("") << 0.f;
        QTest::newRow("leading blank") << std::optional<QString>(" 4.5") << 0.f;
        QTest::newRow("trailing blank") << std::optional<QString>("4.5 ") << 0.f;
        QTest::newRow("number then a word") << std::optional<QString>("12.5 credits") << 0.f;
        QTest::newRow("exponent") << std::optional<QString>("1.5e1") << 15.f;
        QTest::newRow("comma decimal") << std::optional<QString>("4,5") << 0.f;
        QTest::newRow("group separator") << std::optional<QString>("1,000") << 0.f;
        QTest::newRow("negative") << std::optional<QString>("-2") << -2.f;
    }
    void creditScore()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(float, credit);
        Course course;
        course.creditScore = text;
        QCOMPARE(course.convertCreditScoreToFloat(), credit);
    }

    // Not the device's locale: a German desktop still reads "4.5" as four and a half.
    void creditScoreIgnoresTheDeviceLocale()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Course course;
        course.creditScore = QStringLiteral("4.5");
        const float credit = course.convertCreditScoreToFloat();
        QLocale::setDefault(before);
        QCOMPARE(credit, 4.5f);
    }

    void sampleCourse()
    {
        const Course sample = Course::sample();
        QCOMPARE(sample.id, -1);
        QCOMPARE(sample.name, QStringLiteral("Sample placeholder name"));
        QCOMPARE(sample.accessRight, AccessRight::restricted);
        QCOMPARE(sample.type, CourseType::instructorLed);
        QCOMPARE(sample.progress, std::optional<qint64>(70));
        QVERIFY(sample.imageUrl && sample.imageUrl == sample.imageUrlSmall);
        QCOMPARE(sample.creditScore, std::optional<QString>(QString()));
        // A fresh value each read: a holder's change stays with the holder.
        Course changed = Course::sample();
        changed.name = QStringLiteral("x");
        QCOMPARE(Course::sample().name, QStringLiteral("Sample placeholder name"));
    }

    void enumerationsEncodeAsTheirRawValues()
    {
        QCOMPARE(jsonRawValue(CourseStatus::yetToStart), QStringLiteral("yetToStart"));
        QCOMPARE(jsonRawValue(CourseCategory::boilerTraining), QStringLiteral("Boiler training"));
        QCOMPARE(jsonEnumValue<CourseCategory>(u"UI Design"), CourseCategory::uiDesign);
        QVERIFY(!jsonEnumValue<CourseStatus>(u"Recent"));
    }

    // The list query's names go out as written, not in snake case.
    void courseQuery_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("page");
        QTest::addColumn<QJsonObject>("encoded");
        QTest::newRow("empty search is left out")
            << int(CourseStatus::ongoing) << QString() << 1
            << QJsonObject{{"status", "ongoing"}, {"page", 1}, {"pageSize", 16}};
        QTest::newRow("search with page")
            << int(CourseStatus::all) << QStringLiteral("design") << 3
            << QJsonObject{{"status", "all"}, {"search", "design"}, {"page", 3}, {"pageSize", 16}};
        QTest::newRow("a space is a search")
            << int(CourseStatus::recent) << QStringLiteral(" ") << 1
            << QJsonObject{{"status", "recent"}, {"search", " "}, {"page", 1}, {"pageSize", 16}};
        QTest::newRow("camel-case status")
            << int(CourseStatus::yetToStart) << QString() << 2
            << QJsonObject{{"status", "yetToStart"}, {"page", 2}, {"pageSize", 16}};
    }
    void courseQuery()
    {
        QFETCH(int, status);
        QFETCH(QString, search);
        QFETCH(int, page);
        QFETCH(QJsonObject, encoded);
        const CourseQuery query = CourseQuery::make(CourseStatus(status), search, page);
        QCOMPARE(encodedObject(Encodable::of(query)), encoded);
    }

    void iltCourseQuery()
    {
        ILTCourseQuery query;
        query.page = 1;
        QCOMPARE(encodedObject(Encodable::of(query)), (QJsonObject{{"page", 1}, {"pageSize", 10}}));
        query.search = QStringLiteral("fire");
        QCOMPARE(encodedObject(Encodable::of(query)),
                 (QJsonObject{{"search", "fire"}, {"page", 1}, {"pageSize", 10}}));
        QCOMPARE(CourseQuery().pageSize, 16);
    }

    void myCoursesCategoryLookup_data()
    {
        QTest::addColumn<QString>("rawValue");
        QTest::addColumn<int>("category"); // -1: none
        QTest::newRow("the spelling of the key") << "Assignement" << int(MyCoursesCategory::Assignement);
        QTest::newRow("the usual spelling") << "Assignment" << -1;
        QTest::newRow("lower case") << "all" << -1;
        QTest::newRow("first") << "All" << int(MyCoursesCategory::All);
    }
    void myCoursesCategoryLookup()
    {
        QFETCH(QString, rawValue);
        QFETCH(int, category);
        const std::optional<MyCoursesCategory> found = myCoursesCategory(rawValue);
        QCOMPARE(found ? int(*found) : -1, category);
    }

    void myCoursesCategoryTabs()
    {
        const QList<MyCoursesCategory> cases = allCases(MyCoursesCategory{});
        QCOMPARE(cases.size(), 7);
        QCOMPARE(cases.first(), MyCoursesCategory::All);
        QCOMPARE(id(cases.first()), QStringLiteral("All"));
        QCOMPARE(cases.last(), MyCoursesCategory::Assignement);
        for (MyCoursesCategory category : cases)
            QVERIFY(!shouldShow(category));
        // The title follows the language in use at the time it is read.
        QTranslator spanish;
        QVERIFY(spanish.load(QStringLiteral(":/i18n/velmora_es.qm")));
        QCoreApplication::installTranslator(&spanish);
        const QString course = title(MyCoursesCategory::Course);
        const QString assignment = title(MyCoursesCategory::Assignement);
        QCoreApplication::removeTranslator(&spanish);
        QCOMPARE(course, QStringLiteral("Cursos"));
        QCOMPARE(assignment, QStringLiteral("Tareas"));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_CourseListRecords)
#include "tst_CourseListRecords.moc"
