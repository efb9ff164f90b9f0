// The snippet records as they decode from the server's snake-case replies: the page (acronym keys
// never filled), a snippet whose value has the wrong type failing alone in its page (the rest kept and
// counted), an unknown media source, null ids, the required review result, the strict detail record,
// the posting day in three zones; the browse query's keys; the YouTube id rule; and the helpful state
// every card shows.

#include "TestMain.h"
#include "base/LocalizationManager.h"

#include "kit/JSONCoding.h"
#include "snippet/BrowseSnippetQuery.h"
#include "snippet/HelpfulState.h"
#include "snippet/SnippetRecords.h"
#include "snippet/SnippetVideoId.h"

#include <QtTest>

#include <time.h>

namespace {

void timeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

JSONDecoder replyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

template <class T> Result<T, AnyError> decodedAs(const QByteArray &json)
{
    return replyDecoder().decode<T>(json);
}

Result<SnippetResult, AnyError> page(const QByteArray &snippets, const QByteArray &rest = R"("total": 3)")
{
    return replyDecoder().decode<SnippetResult>("{\"data\": [" + snippets + "], " + rest + "}");
}

QList<std::optional<qint64>> pageIds(const SnippetResult &result)
{
    QList<std::optional<qint64>> ids;
    for (const SharedSnippet &snippet : result.data.value())
        ids << snippet->id;
    return ids;
}

} // namespace

class TestSnippetRecords : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        timeZone("UTC");
    }

    void anEmptyPageAndTheAcronymKeys()
    {
        const auto empty = decodedAs<SnippetResult>(R"({"current_page": 2, "data": [], "total": 0})");
        QVERIFY(empty.isSuccess());
        QCOMPARE(empty.value().currentPage, std::optional<qint64>(2));
        QVERIFY(empty.value().data && empty.value().data->isEmpty());
        QCOMPARE(empty.value().total, std::optional<qint64>(0));
        QVERIFY(!empty.value().lastPage && !empty.value().path && !empty.value().from);

        const auto links = decodedAs<SnippetResult>(
            R"({"first_page_url": "a", "last_page_url": "b", "next_page_url": "c", "prev_page_url": "d",
                "per_page": 16, "last_page": 4})");
        QVERIFY(links.isSuccess());
        QVERIFY(!links.value().firstPageURL && !links.value().lastPageURL && !links.value().nextPageURL);
        QCOMPARE(links.value().prevPageUrl, std::optional<QString>(QStringLiteral("d")));
        QCOMPARE(links.value().perPage, std::optional<qint64>(16));
        // Spelled exactly as the record names them, they are read.
        const auto exact = decodedAs<SnippetResult>(R"({"firstPageURL": "a"})");
        QCOMPARE(exact.value().firstPageURL, std::optional<QString>(QStringLiteral("a")));
        QVERIFY(!exact.value().data);
    }

    void aSnippetDecodesEveryField()
    {
        const auto decoded =
            page(R"({"id": 7, "description": "<p>Hi</p>", "created_at": "2024-05-31T20:00:00.000Z",
            "likes_count": 3, "tags": ["Safety"], "created_user": "Ana", "created_user_image_url": "x/a.png",
            "is_current_user_liked_the_post": true, "created_by_logged_in_user": false, "is_liked_test": true,
            "image_url": "x/i.png", "material_url": "youtu.be/abcdefghijk", "material_type": "video",
            "material_details": {"source": "youtube", "duration": {"minutes": 2}, "is_public": true,
                                 "vimeo_file_link": "v"},
            "materials": [{"order": 1, "material_type": "image", "material_url": "x/1.png"}],
            "can": {"assign_as_todo": true, "view": true}})");
        QVERIFY(page("").isSuccess());
        QVERIFY2(decoded.isSuccess(),
                 qPrintable(decoded.isFailure() ? decoded.error().localizedDescription() : ""));
        const SnippetData &snippet = *decoded.value().data->constFirst();
        QCOMPARE(snippet.id, std::optional<qint64>(7));
        QCOMPARE(snippet.likesCount, std::optional<qint64>(3));
        QCOMPARE(snippet.createdUser, std::optional<QString>(QStringLiteral("Ana")));
        QCOMPARE(snippet.isCurrentUserLikedThePost, std::optional<bool>(true));
        QCOMPARE(snippet.isLikedTest, std::optional<bool>(true));
        QCOMPARE(snippet.materialDetails->source, std::optional<HomeVideoSource>(HomeVideoSource::youtube));
        QCOMPARE(snippet.materialDetails->duration->minutes, std::optional<qint64>(2));
        QCOMPARE(snippet.materialDetails->vimeoFileLink, std::optional<QString>(QStringLiteral("v")));
        QCOMPARE(snippet.materials->size(), 1);
        QCOMPARE(snippet.can->assignAsTodo, std::optional<bool>(true));
    }

    // One snippet that does not decode is left out; the rest of its page stays, and it still counts.
    void aBadSnippetIsLeftOutAlone_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("liked flag as text")
            << QByteArray(R"({"id": 2, "is_current_user_liked_the_post": "yes"})");
        QTest::newRow("unknown media source")
            << QByteArray(R"({"id": 2, "material_details": {"source": "dailymotion"}})");
        QTest::newRow("tags not a list") << QByteArray(R"({"id": 2, "tags": "Safety"})");
        QTest::newRow("can not an object") << QByteArray(R"({"id": 2, "can": [true]})");
        QTest::newRow("id as text") << QByteArray(R"({"id": "2"})");
    }
    void aBadSnippetIsLeftOutAlone()
    {
        QFETCH(QByteArray, bad);
        const auto decoded = page(R"({"id": 1}, )" + bad + R"(, {"id": 3})");
        QVERIFY(decoded.isSuccess());
        QCOMPARE(pageIds(decoded.value()), (QList<std::optional<qint64>>{1, 3}));
        QCOMPARE(decoded.value().data->received, 3);
    }

    void aPageOfTheWrongShapeFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("data an object") << QByteArray(R"({"data": {"id": 1}})");
        QTest::newRow("total as text") << QByteArray(R"({"data": [], "total": "3"})");
    }
    void aPageOfTheWrongShapeFails()
    {
        QFETCH(QByteArray, json);
        QVERIFY(decodedAs<SnippetResult>(json).isFailure());
    }

    void nullIdsDecodeAsAbsent()
    {
        const auto decoded = page(R"({"id": null}, {"id": 4}, {})");
        QVERIFY(decoded.isSuccess());
        QCOMPARE(pageIds(decoded.value()), (QList<std::optional<qint64>>{std::nullopt, 4, std::nullopt}));
    }

    void theReviewResultIsRequired_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("result");
        QTest::newRow("empty") << QByteArray("{}") << false << false;
        QTest::newRow("null") << QByteArray(R"({"result": null})") << false << false;
        QTest::newRow("text") << QByteArray(R"({"result": "true"})") << false << false;
        QTest::newRow("false") << QByteArray(R"({"result": false})") << true << false;
        QTest::newRow("true") << QByteArray(R"({"result": true})") << true << true;
    }
    void theReviewResultIsRequired()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(bool, result);
        const auto decoded = decodedAs<SnippetReviewData>(json);
        QCOMPARE(decoded.isSuccess(), decodes);
        if (decodes)
            QCOMPARE(decoded.value().result, result);
    }

    void theDetailRecordIsStrict_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("every key absent") << QByteArray("{}") << true;
        QTest::newRow("author null") << QByteArray(R"({"created_by": null, "id": 5})") << true;
        QTest::newRow("author a number") << QByteArray(R"({"created_by": 12})") << false;
        QTest::newRow("count as text") << QByteArray(R"({"likes_count": "3"})") << false;
        QTest::newRow("tags a text") << QByteArray(R"({"tags": "Safety"})") << false;
        QTest::newRow("source unknown")
            << QByteArray(R"({"material_details": {"source": "dailymotion"}})") << false;
        QTest::newRow("no source") << QByteArray(R"({"material_details": {"file_name": "a.mp4"}})") << true;
        QTest::newRow("a bad media item") << QByteArray(R"({"materials": [{"order": "one"}]})") << false;
    }
    void theDetailRecordIsStrict()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        const auto decoded = decodedAs<UniversalSnippetData>(json);
        QCOMPARE(decoded.isSuccess(), decodes);
        if (decodes)
            QVERIFY(!decoded.value().createdBy);
    }

    void theDetailRecordReadsItsKeys()
    {
        const auto decoded = decodedAs<UniversalSnippetData>(
            R"({"id": 9, "created_by": "Ravi", "likes_count": 4, "is_current_user_reported_the_post": true,
                "is_current_user_liked_the_post": false, "material_details": {"source": "upload", "thumbnail_large": "t"}})");
        QVERIFY(decoded.isSuccess());
        QCOMPARE(decoded.value().createdBy, std::optional<QString>(QStringLiteral("Ravi")));
        QCOMPARE(decoded.value().isCurrentUserReportedThePost, std::optional<bool>(true));
        QCOMPARE(decoded.value().materialDetails->source,
                 std::optional<HomeVideoSource>(HomeVideoSource::upload));
        QCOMPARE(decoded.value().materialDetails->thumbnailLarge,
                 std::optional<QString>(QStringLiteral("t")));
        QCOMPARE(decoded.value().updatedAtDate(), QString());
    }

    // UTC timestamps shown as the local day.
    void thePostingDayIsLocal_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("day");
        QTest::newRow("UTC") << QByteArray("UTC") << "2024-05-31T20:00:00.000Z"
                             << "31 May 2024";
        QTest::newRow("UTC+5:30") << QByteArray("IST-5:30") << "2024-05-31T20:00:00.000Z"
                                  << "01 Jun 2024";
        QTest::newRow("UTC-7") << QByteArray("PDT+7") << "2024-06-01T03:00:00.000Z"
                               << "31 May 2024";
        QTest::newRow("no milliseconds") << QByteArray("UTC") << "2024-05-31T20:00:00Z"
                                         << "";
        QTest::newRow("not a time") << QByteArray("UTC") << "yesterday"
                                    << "";
    }
    void thePostingDayIsLocal()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, createdAt);
        QFETCH(QString, day);
        timeZone(zone);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        SnippetData snippet;
        snippet.createdAt = createdAt;
        QCOMPARE(snippet.updatedAtDate(), day);
        UniversalSnippetData detail;
        detail.createdAt = createdAt;
        QCOMPARE(detail.updatedAtDate(), day);
        QCOMPARE(SnippetData().updatedAtDate(), QString());
    }

    void aSharedSnippetIsOneInstance()
    {
        const auto decoded = page(R"({"id": 1, "is_current_user_liked_the_post": false})");
        SharedSnippet held = decoded.value().data->constFirst();
        SnippetResult copy = decoded.value();
        copy.data->first()->isCurrentUserLikedThePost = true;
        QCOMPARE(held->isCurrentUserLikedThePost, std::optional<bool>(true));
    }

    void theBrowseQuery_data()
    {
        QTest::addColumn<std::optional<QString>>("search");
        QTest::addColumn<QJsonObject>("encoded");
        QTest::newRow("empty search") << std::optional<QString>(QString())
                                      << QJsonObject{{"page", 3}, {"pageSize", 16}, {"search", ""}};
        QTest::newRow("a search") << std::optional<QString>(QStringLiteral("C++ & R&D"))
                                  << QJsonObject{{"page", 3}, {"pageSize", 16}, {"search", "C++ & R&D"}};
        QTest::newRow("none") << std::optional<QString>() << QJsonObject{{"page", 3}, {"pageSize", 16}};
    }
    void theBrowseQuery()
    {
        QFETCH(std::optional<QString>, search);
        QFETCH(QJsonObject, encoded);
        const BrowseSnippetQuery query = BrowseSnippetQuery::make(search, 3);
        QCOMPARE(query.pageSize, 16);
        const auto json = JSONEncoder().encode(query);
        QVERIFY(json.isSuccess());
        QCOMPARE(QJsonDocument::fromJson(json.value()).object(), encoded);
    }

    void theVideoId_data()
    {
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<std::optional<QString>>("id");
        const auto some = [](const char *text) { return std::optional<QString>(QString::fromLatin1(text)); };
        const std::optional<QString> none;
        QTest::newRow("watch") << some("https://www.youtube.com/watch?v=dQw4w9WgXcQ") << some("dQw4w9WgXcQ");
        QTest::newRow("watch, more after")
            << some("https://youtube.com/watch?v=dQw4w9WgXcQ&t=42") << some("dQw4w9WgXcQ");
        QTest::newRow("short link") << some("https://youtu.be/dQw4w9WgXcQ") << some("dQw4w9WgXcQ");
        QTest::newRow("embed") << some("http://www.youtube.com/embed/dQw4w9WgXcQ?rel=0")
                               << some("dQw4w9WgXcQ");
        QTest::newRow("shorts") << some("youtube.com/shorts/abcDEF12345") << some("abcDEF12345");
        QTest::newRow("mobile site (unanchored)")
            << some("https://m.youtube.com/watch?v=dQw4w9WgXcQ") << some("dQw4w9WgXcQ");
        QTest::newRow("10 characters") << some("https://youtu.be/dQw4w9WgXc") << none;
        QTest::newRow("12 characters") << some("https://youtu.be/dQw4w9WgXcQZ") << some("dQw4w9WgXcQ");
        QTest::newRow("& inside") << some("https://www.youtube.com/watch?v=dQw4w&gXcQab") << none;
        QTest::newRow("? inside") << some("https://youtu.be/dQw4?9WgXcQ") << none;
        QTest::newRow("v not first") << some("https://www.youtube.com/watch?t=4&v=dQw4w9WgXcQ") << none;
        QTest::newRow("vimeo") << some("https://vimeo.com/123456789012") << none;
        QTest::newRow("no address") << none << none;
    }
    void theVideoId()
    {
        QFETCH(std::optional<QString>, address);
        QFETCH(std::optional<QString>, id);
        QCOMPARE(snippetVideoId(address), id);
    }

    // The flag × count × outcome table of every card's helpful button.
    void theHelpfulState_data()
    {
        QTest::addColumn<std::optional<bool>>("flag");
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("likedAfter");
        QTest::addColumn<qint64>("countShownWhileSending");
        QTest::addColumn<qint64>("countAfter");
        using B = std::optional<bool>;
        using C = std::optional<qint64>;
        QTest::newRow("absent, 0, ok") << B() << C(0) << true << true << true << qint64(1) << qint64(1);
        QTest::newRow("absent, none, fails")
            << B() << C() << false << true << false << qint64(1) << qint64(0);
        QTest::newRow("false, 3, ok") << B(false) << C(3) << true << true << true << qint64(4) << qint64(4);
        QTest::newRow("false, 3, fails")
            << B(false) << C(3) << false << true << false << qint64(4) << qint64(3);
        QTest::newRow("true, 3, ok") << B(true) << C(3) << true << false << false << qint64(2) << qint64(2);
        QTest::newRow("true, 3, fails")
            << B(true) << C(3) << false << false << true << qint64(2) << qint64(3);
        QTest::newRow("true, 0, ok (never below 0)")
            << B(true) << C(0) << true << false << false << qint64(0) << qint64(0);
    }
    void theHelpfulState()
    {
        QFETCH(std::optional<bool>, flag);
        QFETCH(std::optional<qint64>, count);
        QFETCH(bool, succeeds);
        QFETCH(bool, sent);
        QFETCH(bool, likedAfter);
        QFETCH(qint64, countShownWhileSending);
        QFETCH(qint64, countAfter);
        HelpfulState state(flag, count);
        QCOMPARE(state.tap(), std::optional<bool>(sent));
        QCOMPARE(state.count(), countShownWhileSending);
        QVERIFY(state.isSending());
        // A second tap while the first is on its way does nothing.
        QCOMPARE(state.tap(), std::optional<bool>());
        QCOMPARE(state.count(), countShownWhileSending);
        state.settle(succeeds);
        QVERIFY(!state.isSending());
        QCOMPARE(state.liked(), likedAfter);
        QCOMPARE(state.count(), countAfter);
    }

    void theHelpfulCountText()
    {
        // English catalogue keys stand as they are: the count, then the "helpfull" text.
        QCOMPARE(HelpfulState(false, 0).countText(), QString());
        QVERIFY(HelpfulState(false, 1).countText().startsWith(QStringLiteral("1 ")));
        // A liked post shows its whole count, not one less.
        QVERIFY(HelpfulState(true, 3).countText().startsWith(QStringLiteral("3 ")));
        QVERIFY(HelpfulState(true, 1).countText().startsWith(QStringLiteral("1 ")));
    }

    // In each language the count takes the plural form the language gives it.
    void theHelpfulCountInEachLanguage_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English, one") << SelectedLanguage::english << qint64(1) << "1 helpful";
        QTest::newRow("English, three") << SelectedLanguage::english << qint64(3) << "3 helpful";
        QTest::newRow("Spanish, one") << SelectedLanguage::spanish << qint64(1) << "1 útil";
        QTest::newRow("Spanish, three") << SelectedLanguage::spanish << qint64(3) << "3 útiles";
        QTest::newRow("Hindi, three") << SelectedLanguage::hindi << qint64(3) << "3 उपयोगी";
    }
    void theHelpfulCountInEachLanguage()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(qint64, count);
        QFETCH(QString, shown);
        LocalizationManager::shared().setLanguage(language);
        const QString text = HelpfulState(false, count).countText();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QCOMPARE(text, shown);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestSnippetRecords)
#include "tst_SnippetRecords.moc"
