// The global search's records as the server's replies decode them: the all-kinds reply keeps a missing
// list apart from an empty one, a page needs its counts, a book or topic hit needs every field, one bad
// hit spoils its reply, and the derived texts (media length, change day, event day and times) follow
// the device's time zone and the app's language, never the machine's.

#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "kit/JSONCoding.h"
#include "search/GlobalSearchQuery.h"
#include "search/GlobalSearchRecords.h"
#include "search/GlobalSearchSelector.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace {

JSONDecoder searchReplyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

template <class T> Result<T, AnyError> decodeSearch(const QByteArray &json)
{
    return searchReplyDecoder().decode<T>(json);
}

void useSearchTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

// A page of the paged form with these members added or replaced (null removes nothing: it is sent).
QByteArray pageWith(const QByteArray &members)
{
    return QByteArray(R"({"current_page":1,"data":[],"first_page_url":null,"from":null,"last_page":1,)"
                      R"("last_page_url":null,"next_page_url":null,"path":"/x","per_page":16,)"
                      R"("prev_page_url":null,"to":null,"total":0)") +
           (members.isEmpty() ? QByteArray() : QByteArray(",") + members) + "}";
}

} // namespace

class tst_GlobalSearchRecords : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        // The machine speaks Hindi; the app's language is set per row.
        QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanup()
    {
        useSearchTimeZone("UTC");
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void theQueryIsSearchAndPageOnly()
    {
        JSONEncoder encoder;
        const Result<QByteArray, AnyError> encoded = encoder.encode(GlobalSearchQuery{QString(), 1});
        QVERIFY(encoded.isSuccess());
        const QJsonObject object = QJsonDocument::fromJson(encoded.value()).object();
        QCOMPARE(object.keys(), (QStringList{QStringLiteral("page"), QStringLiteral("search")}));
        QCOMPARE(object.value(QLatin1String("search")).toString(), QString());
        QCOMPARE(GlobalSearchQuery().page, 1);
    }

    void theAllKindsReply_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QList<int>>("present");
        // Each list's size, in the order book, course, event, snippet, learning path, topics (-1 absent).
        QTest::newRow("empty object") << QByteArray("{}") << true << QList<int>{-1, -1, -1, -1, -1, -1};
        QTest::newRow("nulls stay absent") << QByteArray(R"({"book":null,"course":[],"topics":null})") << true
                                           << QList<int>{-1, 0, -1, -1, -1, -1};
        QTest::newRow("learning_path")
            << QByteArray(R"({"learning_path":[{"id":1}]})") << true << QList<int>{-1, -1, -1, -1, 1, -1};
        QTest::newRow("learningPath") << QByteArray(R"({"learningPath":[{"id":1},{"name":"x"}]})") << true
                                      << QList<int>{-1, -1, -1, -1, 2, -1};
        QTest::newRow("every kind")
            << QByteArray(R"({"book":[{"id":1,"name":"b","description":""}],"course":[{"id":2}],)"
                          R"("event":[{"id":3}],"snippet":[{"id":4}],"learning_path":[],)"
                          R"("topics":[{"id":5,"tag":"t"}]})")
            << true << QList<int>{1, 1, 1, 1, 0, 1};
        QTest::newRow("a book hit with a null")
            << QByteArray(R"({"book":[{"id":1,"name":null,"description":""}]})") << false << QList<int>();
        QTest::newRow("a book hit without its name")
            << QByteArray(R"({"course":[{"id":2}],"book":[{"id":1,"description":""}]})") << false
            << QList<int>();
        QTest::newRow("a topic without its tag")
            << QByteArray(R"({"topics":[{"id":1}]})") << false << QList<int>();
        QTest::newRow("an unknown video source")
            << QByteArray(R"({"snippet":[{"id":4,"material_details":{"source":"MediaServer"}}]})") << false
            << QList<int>();
        QTest::newRow("an id as text") << QByteArray(R"({"course":[{"id":"2"}]})") << false << QList<int>();
    }
    void theAllKindsReply()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(QList<int>, present);
        const Result<GlobalSearchResult, AnyError> result = decodeSearch<GlobalSearchResult>(json);
        QCOMPARE(result.isSuccess(), decodes);
        if (!decodes)
            return;
        const GlobalSearchResult &reply = result.value();
        const auto size = [](const auto &list) { return list ? int(list->size()) : -1; };
        QCOMPARE((QList<int>{size(reply.book), size(reply.course), size(reply.event), size(reply.snippet),
                             size(reply.learningPath), size(reply.topics)}),
                 present);
    }

    void aPage_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("total");
        QTest::newRow("whole") << pageWith(R"("data":[{"id":1,"description":"d","name":"n"}],"total":35)")
                               << true << 1 << qint64(35);
        QTest::newRow("data null") << pageWith(R"("data":null,"total":4)") << true << 0 << qint64(4);
        QTest::newRow("no per_page") << QByteArray(R"({"data":[],"last_page":1,"total":0})") << false << 0
                                     << qint64(0);
        QTest::newRow("no last_page")
            << QByteArray(R"({"data":[],"per_page":16,"total":0})") << false << 0 << qint64(0);
        QTest::newRow("total null") << pageWith(R"("total":null)") << false << 0 << qint64(0);
        QTest::newRow("total as text") << pageWith(R"("total":"3")") << false << 0 << qint64(0);
        QTest::newRow("coding keys") << QByteArray(R"({"currentPage":2,"perPage":16,"lastPage":3,"total":35,)"
                                                   R"("nextPageUrl":null,"data":[]})")
                                     << true << 0 << qint64(35);
        QTest::newRow("a book without description")
            << pageWith(R"("data":[{"id":1,"name":"n"}],"total":1)") << false << 0 << qint64(0);
    }
    void aPage()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(int, rows);
        QFETCH(qint64, total);
        const Result<GlobalSearchBookResult, AnyError> page = decodeSearch<GlobalSearchBookResult>(json);
        QCOMPARE(page.isSuccess(), decodes);
        if (!decodes)
            return;
        QCOMPARE(int(page.value().data.value_or(QList<BookDatas>()).size()), rows);
        QCOMPARE(page.value().total, total);
        QVERIFY(!page.value().nextPageUrl);
    }

    void courseAndPathHitsNeedNoField()
    {
        const Result<GlobalSearchCourseResult, AnyError> page =
            decodeSearch<GlobalSearchCourseResult>(pageWith(R"("data":[{"id":7}],"total":1)"));
        QVERIFY(page.isSuccess());
        const CourseDatas hit = page.value().data->first();
        QCOMPARE(hit.id, std::optional<qint64>(7));
        QVERIFY(!hit.name && !hit.description);
        JSONEncoder encoder;
        const Result<QByteArray, AnyError> encoded =
            encoder.encode(CourseDatas{7, std::nullopt, QStringLiteral("n")});
        QCOMPARE(QJsonDocument::fromJson(encoded.value()).object().keys(),
                 (QStringList{QStringLiteral("id"), QStringLiteral("name")}));
    }

    void topicsAreEqualByIdAndTag()
    {
        const TopicData a{1, QStringLiteral("C++")};
        QCOMPARE(a, (TopicData{1, QStringLiteral("C++")}));
        QVERIFY(a != (TopicData{2, QStringLiteral("C++")}));
        QVERIFY(a != (TopicData{1, QStringLiteral("c++")}));
        QCOMPARE(qHash(a), qHash(TopicData{1, QStringLiteral("C++")}));
        const QSet<TopicData> set{a, TopicData{1, QStringLiteral("C++")},
                                  TopicData{1, QStringLiteral("R&D")}};
        QCOMPARE(set.size(), 2);
    }

    void eventsAreEqualFieldByField()
    {
        EventDatas empty;
        QCOMPARE(empty, EventDatas());
        QCOMPARE(qHash(empty), qHash(EventDatas()));
        EventDatas named;
        named.name = QString();
        QVERIFY(empty != named);
        QVERIFY(qHash(empty) != qHash(named));
    }

    void theMediaLength_data()
    {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("hours and seconds")
            << QByteArray(R"({"duration":{"hours":1,"seconds":5}})") << qint64(3605);
        QTest::newRow("all three") << QByteArray(R"({"duration":{"hours":0,"minutes":2,"seconds":5}})")
                                   << qint64(125);
        QTest::newRow("no duration") << QByteArray(R"({"source":"youtube"})") << qint64(0);
        QTest::newRow("empty duration") << QByteArray(R"({"duration":{}})") << qint64(0);
    }
    void theMediaLength()
    {
        QFETCH(QByteArray, details);
        QFETCH(qint64, seconds);
        const Result<GlobalSnippetMaterial, AnyError> material = decodeSearch<GlobalSnippetMaterial>(details);
        QVERIFY(material.isSuccess());
        QCOMPARE(material.value().totalSeconds(), seconds);
    }

    void timestampsShowInLocalTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("shown");
        const QString late = QStringLiteral("2024-03-05T23:30:00.000Z");
        const QString evening = QStringLiteral("2024-03-05T20:15:00.000Z");
        QTest::newRow("late, UTC") << QByteArray("UTC") << late << QStringLiteral("05 Mar 2024");
        QTest::newRow("late, an hour east")
            << QByteArray("Europe/Oslo") << late << QStringLiteral("06 Mar 2024");
        QTest::newRow("evening, UTC") << QByteArray("UTC") << evening << QStringLiteral("05 Mar 2024");
        QTest::newRow("evening, UTC+5:30")
            << QByteArray("Asia/Kolkata") << evening << QStringLiteral("06 Mar 2024");
        QTest::newRow("no milliseconds")
            << QByteArray("Asia/Kolkata") << QStringLiteral("2024-03-05T20:15:00Z") << QString();
        QTest::newRow("a bare day") << QByteArray("UTC") << QStringLiteral("2024-03-05") << QString();
        QTest::newRow("empty") << QByteArray("UTC") << QString() << QString();
    }
    void timestampsShowInLocalTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, stamp);
        QFETCH(QString, shown);
        useSearchTimeZone(zone);
        SnippetDatas snippet;
        snippet.updatedAt = stamp;
        EventDatas event;
        event.date = stamp;
        QCOMPARE(snippet.updatedAtDate(), shown);
        QCOMPARE(event.formattedDate(), shown);
        QCOMPARE(SnippetDatas().updatedAtDate(), QString());
    }

    void eventTextsFollowTheAppsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("startShown");
        QTest::addColumn<QString>("dayShown");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("14:05")
                                 << QStringLiteral("02:05 PM") << QStringLiteral("05 Mar 2024");
        QTest::newRow("Spanish")
            << QStringLiteral("es") << QStringLiteral("14:05")
            << LocalizationManager::localeOf(SelectedLanguage::spanish).toString(QTime(14, 5), "hh:mm AP")
            << LocalizationManager::localeOf(SelectedLanguage::spanish)
                   .toString(QDate(2024, 3, 5), "dd MMM yyyy");
        QTest::newRow("twelve-hour text") << QStringLiteral("en") << QStringLiteral("2:05 PM") << QString()
                                          << QStringLiteral("05 Mar 2024");
        QTest::newRow("empty") << QStringLiteral("es") << QString() << QString()
                               << LocalizationManager::localeOf(SelectedLanguage::spanish)
                                      .toString(QDate(2024, 3, 5), "dd MMM yyyy");
    }
    void eventTextsFollowTheAppsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, start);
        QFETCH(QString, startShown);
        QFETCH(QString, dayShown);
        LocalizationManager::shared().setLanguage(
            SelectedLanguageType::fromRawValue(language).value_or(SelectedLanguage::english));
        EventDatas event;
        event.startTime = start;
        event.endTime = QStringLiteral("15:30");
        event.date = QStringLiteral("2024-03-05T20:15:00.000Z");
        QCOMPARE(event.startTimeUpdated(), startShown);
        QVERIFY(event.endTimeUpdated().startsWith(QLatin1String("03:30")));
        QCOMPARE(event.formattedDate(), dayShown);
        // Not the machine's (Hindi) names.
        QVERIFY(!event.formattedDate().contains(QLocale().monthName(3, QLocale::ShortFormat)));
        QCOMPARE(EventDatas().startTimeUpdated(), QString());
    }

    void theTabs()
    {
        QCOMPARE(GlobalSearchSelector::allCases().size(), 7);
        QCOMPARE(GlobalSearchSelector::allCases().first(), GlobalSearchSelector::all);
        for (const GlobalSearchSelector::Case tab : GlobalSearchSelector::allCases())
            QCOMPARE(GlobalSearchSelector::fromRawValue(GlobalSearchSelector::rawValue(tab)), tab);
        QCOMPARE(GlobalSearchSelector::rawValue(GlobalSearchSelector::learningPath),
                 QStringLiteral("learningPath"));
        QVERIFY(!GlobalSearchSelector::fromRawValue(QStringLiteral("books")));
    }
};

VELMORA_TEST_MAIN(tst_GlobalSearchRecords)
#include "tst_GlobalSearchRecords.moc"
