// The replies of the topic lists: every field optional and strictly typed, the page record over each
// kind's rows, the course credit score, the snippet material's length, the event and snippet day and
// time texts in several time zones, and one snippet row shared by two holders.

#include "../course/RecordFixture.h"
#include "TestMain.h"

#include "topic/TopicRecords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <TestPaths.h>
#include <time.h>

using namespace RecordFixture;

namespace {

QByteArray fixture(const QString &name)
{
    return read(VELMORA_TEST_DATA("/") + name);
}

void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Whether `json` decodes as the page of the fixture's kind.
bool decodesAs(const QString &kind, const QByteArray &json)
{
    if (kind == QLatin1String("courses"))
        return decodeBothWays<CourseLandingData>(json).isSuccess();
    if (kind == QLatin1String("events"))
        return decodeBothWays<EventLandingData>(json).isSuccess();
    if (kind == QLatin1String("snippets"))
        return decodeBothWays<SnippetLandingData>(json).isSuccess();
    if (kind == QLatin1String("paths"))
        return decodeBothWays<LearningPathLandingData>(json).isSuccess();
    return decodeBothWays<TopicLandingBook>(json).isSuccess();
}

QJsonObject encodedObject(const auto &value)
{
    const auto bytes = JSONEncoder().encode(value);
    return QJsonDocument::fromJson(bytes.value()).object();
}

} // namespace

class tst_TopicRecords : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useTimeZone("UTC"); }

    void pagesAsSent()
    {
        const auto courses = decodeBothWays<CourseLandingData>(fixture("courses_page.json"));
        QVERIFY(courses.isSuccess());
        QCOMPARE(courses.value().total, std::optional<qint64>(2));
        const CourseLanding &course = courses.value().data->at(0);
        QCOMPARE(course.courseType, std::optional<CourseType>(CourseType::selfPaced));
        QCOMPARE(course.imageUrlSmall, std::optional<QString>(QStringLiteral("https://img/11-s.png")));
        QCOMPARE(course.courseLevelId, std::optional<qint64>(2));
        QCOMPARE(courses.value().data->at(1).courseType,
                 std::optional<CourseType>(CourseType::instructorLed));

        const auto events = decodeBothWays<EventLandingData>(fixture("events_page.json"));
        QVERIFY(events.isSuccess());
        QVERIFY(events.value().data->at(0).can->register_);

        const auto snippets = decodeBothWays<SnippetLandingData>(fixture("snippets_page.json"));
        QVERIFY(snippets.isSuccess());
        const topic::Snippet &snippet = *snippets.value().data->at(0);
        QCOMPARE(snippet.materialDetails->source,
                 std::optional<HomeVideoSource>(HomeVideoSource::mediaServer));
        QVERIFY(!snippet.materials->at(0).materialType);

        const auto paths = decodeBothWays<LearningPathLandingData>(fixture("paths_page.json"));
        QVERIFY(paths.isSuccess());
        const topic::LearningPath &path = paths.value().data->at(0);
        QCOMPARE(path.learningPathLevel->name, std::optional<QString>(QStringLiteral("Beginner")));
        QCOMPARE(path.itemsCount->course, std::optional<qint64>(3));
        QVERIFY(!path.itemsCount->activity);

        const auto books = decodeBothWays<TopicLandingBook>(fixture("books_page.json"));
        QVERIFY(books.isSuccess());
        QCOMPARE(books.value().data->at(0).bookCategoryId, std::optional<qint64>(4));
    }

    // One change to a kind's fixture, and whether the page still decodes.
    void fieldValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("total as text") << "courses"
                                       << "total" << QByteArray(R"("16")") << false;
        QTest::newRow("total as number") << "courses"
                                         << "total" << QByteArray("16") << true;
        QTest::newRow("rows missing") << "courses"
                                      << "data" << absent << true;
        QTest::newRow("rows null") << "courses"
                                   << "data" << QByteArray("null") << true;
        QTest::newRow("course type unknown") << "courses"
                                             << "data/0/course_type" << QByteArray(R"("blended")") << false;
        QTest::newRow("course type null") << "courses"
                                          << "data/0/course_type" << QByteArray("null") << true;
        QTest::newRow("course id as text") << "courses"
                                           << "data/1/id" << QByteArray(R"("12")") << false;
        QTest::newRow("course flag as number") << "courses"
                                               << "data/0/is_published" << QByteArray("1") << false;
        QTest::newRow("event tags as objects") << "events"
                                               << "data/0/tags" << QByteArray(R"([{"a": 1}])") << false;
        QTest::newRow("event can null") << "events"
                                        << "data/0/can" << QByteArray("null") << true;
        QTest::newRow("event register any value") << "events"
                                                  << "data/0/can/register" << QByteArray("[1]") << true;
        QTest::newRow("source mediaServer")
            << "snippets"
            << "data/0/material_details/source" << QByteArray(R"("mediaServer")") << false;
        QTest::newRow("source vimeo") << "snippets"
                                      << "data/0/material_details/source" << QByteArray(R"("vimeo")") << true;
        QTest::newRow("likes as text") << "snippets"
                                       << "data/0/likes_count" << QByteArray(R"("3")") << false;
        QTest::newRow("path row empty") << "paths"
                                        << "data/0" << QByteArray("{}") << true;
        QTest::newRow("items count null") << "paths"
                                          << "data/0/items_count" << QByteArray("null") << true;
        QTest::newRow("path level id as text")
            << "paths"
            << "data/0/learning_path_level/id" << QByteArray(R"("1")") << false;
        QTest::newRow("book without subcategory") << "books"
                                                  << "data/0/book_subcategory" << absent << true;
        QTest::newRow("book image null") << "books"
                                         << "data/0/image_url" << QByteArray("null") << true;
        QTest::newRow("book row empty") << "books"
                                        << "data/0" << QByteArray("{}") << true;
        QTest::newRow("book available as 1") << "books"
                                             << "data/0/is_available" << QByteArray("1") << false;
        QTest::newRow("book level null") << "books"
                                         << "data/0/book_level" << QByteArray("null") << true;
    }
    void fieldValues()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QCOMPARE(decodesAs(kind, withChange(fixture(kind + QStringLiteral("_page.json")), path, value)),
                 decodes);
    }

    void missingRowsDifferFromEmptyRows()
    {
        const auto missing =
            decodeBothWays<LearningPathLandingData>(withChange(fixture("paths_page.json"), "data", absent));
        const auto empty =
            decodeBothWays<LearningPathLandingData>(withChange(fixture("paths_page.json"), "data", "[]"));
        QVERIFY(!missing.value().data);
        QVERIFY(empty.value().data);
        QVERIFY(empty.value().data->isEmpty());
    }

    void camelCaseKeyAndEncoding()
    {
        const auto camel = decodeBothWays<CourseLandingData>(
            withChange(withChange(fixture("courses_page.json"), "data/1/imageUrlSmall", R"("c.png")"),
                       "data/1/image_url_small", absent));
        QCOMPARE(camel.value().data->at(1).imageUrlSmall, std::optional<QString>(QStringLiteral("c.png")));

        const auto courses = decodeBothWays<CourseLandingData>(fixture("courses_page.json"));
        const QJsonObject row = encodedObject(courses.value().data->at(0));
        QVERIFY(row.contains(QStringLiteral("imageUrlSmall")));
        QVERIFY(!row.contains(QStringLiteral("unknown_key")));
        QVERIFY(!row.contains(QStringLiteral("unknownKey")));
        QVERIFY(!row.contains(QStringLiteral("completedAt"))); // absent fields are not written
        QCOMPARE(row.value(QStringLiteral("courseType")).toString(), QStringLiteral("self_paced"));

        TopicBookData book = decodeBothWays<TopicLandingBook>(fixture("books_page.json")).value().data->at(0);
        QCOMPARE(encodedObject(book).size(), 17);
        book.bookLevel.reset();
        QCOMPARE(encodedObject(book).size(), 16);
    }

    void creditScore_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<float>("expected");
        QTest::newRow("2.50") << QByteArray(R"("2.50")") << 2.5f;
        QTest::newRow("absent") << absent << 0.0f;
        QTest::newRow("comma") << QByteArray(R"("2,5")") << 0.0f;
        QTest::newRow("leading blank") << QByteArray(R"(" 2.5")") << 0.0f;
        QTest::newRow("trailing text") << QByteArray(R"("2.5x")") << 0.0f;
        QTest::newRow("negative") << QByteArray(R"("-1")") << -1.0f;
    }
    void creditScore()
    {
        QFETCH(QByteArray, value);
        QFETCH(float, expected);
        const auto page = decodeBothWays<CourseLandingData>(
            withChange(fixture("courses_page.json"), "data/0/credit_score", value));
        QCOMPARE(page.value().data->at(0).convertCreditScoreToFloat(), expected);
    }

    void totalSeconds_data()
    {
        QTest::addColumn<QByteArray>("duration");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("absent") << absent << qint64(0);
        QTest::newRow("minutes and seconds") << QByteArray(R"({"minutes": 2, "seconds": 5})") << qint64(125);
        QTest::newRow("hours only") << QByteArray(R"({"hours": 1})") << qint64(3600);
        QTest::newRow("all three") << QByteArray(R"({"hours": 1, "minutes": 1, "seconds": 1})")
                                   << qint64(3661);
    }
    void totalSeconds()
    {
        QFETCH(QByteArray, duration);
        QFETCH(qint64, seconds);
        const auto page = decodeBothWays<SnippetLandingData>(
            withChange(fixture("snippets_page.json"), "data/0/material_details/duration", duration));
        QCOMPARE(page.value().data->at(0)->materialDetails->totalSeconds(), seconds);
    }

    // The event's day is a calendar day and its times are shown as given; the snippet's posting time
    // is a UTC instant shown in local time.
    void dayAndTimeTexts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("eventDay");
        QTest::addColumn<QString>("snippetDay");
        QTest::newRow("UTC") << QByteArray("UTC") << "10 May 2024"
                             << "10 May 2024";
        QTest::newRow("UTC-5") << QByteArray("America/New_York") << "10 May 2024"
                               << "10 May 2024";
        QTest::newRow("UTC+5:30") << QByteArray("Asia/Kolkata") << "10 May 2024"
                                  << "11 May 2024";
    }
    void dayAndTimeTexts()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, eventDay);
        QFETCH(QString, snippetDay);
        useTimeZone(zone);
        const topic::Event event =
            decodeBothWays<EventLandingData>(fixture("events_page.json")).value().data->at(0);
        QCOMPARE(event.updatedAtDate(), eventDay);
        QCOMPARE(event.eventStartTimeUpdated(), QStringLiteral("02:30 PM"));
        QCOMPARE(event.eventEndTimeUpdated(), QStringLiteral("04:05 PM"));
        const auto snippet =
            decodeBothWays<SnippetLandingData>(fixture("snippets_page.json")).value().data->at(0);
        QCOMPARE(snippet->updatedAtDate(), snippetDay);
    }

    void unreadableDayTexts()
    {
        topic::Event event;
        QCOMPARE(event.updatedAtDate(), QString());
        QCOMPARE(event.eventStartTimeUpdated(), QString());
        event.startTime = QStringLiteral("2pm");
        QCOMPARE(event.eventStartTimeUpdated(), QString());
        topic::Snippet snippet;
        snippet.createdAt = QStringLiteral("2024-05-10");
        QCOMPARE(snippet.updatedAtDate(), QString());
    }

    void snippetRowIsShared()
    {
        const auto page = decodeBothWays<SnippetLandingData>(fixture("snippets_page.json"));
        QList<std::shared_ptr<topic::Snippet>> first = *page.value().data;
        const QList<std::shared_ptr<topic::Snippet>> second = first;
        first.at(0)->isCurrentUserLikedThePost = true;
        QCOMPARE(second.at(0)->isCurrentUserLikedThePost, std::optional<bool>(true));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_TopicRecords)
#include "tst_TopicRecords.moc"
