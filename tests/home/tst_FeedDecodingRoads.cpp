// The home feed's page decoded both ways, straight from its bytes and by walking the value the bytes
// parse to, gives the same records: a plain page, an escaped emoji in every record, a key named twice in
// every record and in the envelope (the last one holds), a lone surrogate, an item only the walk reads,
// items that do not decode, a byte order mark. And the common ones among them are read on the direct
// road from start to end, leaving it nowhere.

#include "TestMain.h"

#include "BothDecodingRoads.h"

#include "api/ReplyEnvelopes.h"
#include "home/HomeFeedRecords.h"
#include "kit/JSONCoding.h"

#include <QRegularExpression>
#include <QtTest>

namespace feedroads {

JSONDecoder decoder()
{
    JSONDecoder made;
    made.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return made;
}

// A feed item with a payload; `extra` goes first in the item and `dataExtra` first in the payload.
QByteArray item(int i, const QByteArray &extra = {}, const QByteArray &dataExtra = {},
                const QByteArray &name = "Handling calls")
{
    return "{" + extra + R"("_id": "feed-)" + QByteArray::number(i) +
           R"(", "user_id": 1, "type": "new_course_publish", "type_id": )" + QByteArray::number(i) +
           R"(, "feed_date": "2026-03-05", "data": {)" + dataExtra + R"("course_id": )" +
           QByteArray::number(100 + i) + R"(, "course_name": ")" + name +
           R"(", "image_url": "https://cdn.example.net/c.png", "is_mandatory": true,)"
           R"( "knowledge_area_tags": ["Listening", "Care"], "materials": [{"order": 1,)"
           R"( "material_type": "image", "material_url": "https://cdn.example.net/m.png"}]},)"
           R"( "created_at": "2026-03-05T23:30:00.000Z"})";
}

QByteArray envelope(const QList<QByteArray> &items, const QByteArray &extra = {},
                    const QByteArray &pageExtra = {})
{
    QByteArray joined;
    for (const QByteArray &one : items)
        joined += (joined.isEmpty() ? "" : ", ") + one;
    return "{" + extra + R"("success": true, "result": {)" + pageExtra + R"("current_page": 1, "data": [)" +
           joined + R"(], "from": 1, "per_page": 3, "to": 3, "total": 3}})";
}

QList<QByteArray> items(const QByteArray &extra = {}, const QByteArray &dataExtra = {},
                        const QByteArray &name = "Handling calls")
{
    return {item(1, extra, dataExtra, name), item(2, extra, dataExtra, name),
            item(3, extra, dataExtra, name)};
}

} // namespace feedroads

class tst_FeedDecodingRoads : public QObject {
    Q_OBJECT

private slots:
    void bothRoadsDecodeAlike_data()
    {
        using namespace feedroads;
        QTest::addColumn<QByteArray>("json");
        // Items that do not decode: each is left out with a log line on either road.
        QTest::addColumn<int>("leftOut");
        // Read from start to end on the direct road, leaving it nowhere.
        QTest::addColumn<bool>("direct");

        QTest::newRow("plain page") << envelope(items()) << 0 << true;
        QTest::newRow("an escaped emoji in every record")
            << envelope(items({}, {}, R"(Handling calls \ud83d\ude00 and \uD83C\uDF89)")) << 0 << true;
        QTest::newRow("an emoji pair in an item's key and id")
            << envelope({item(1, R"("x\ud83d\ude00": 1, )"), item(2), item(3)}) << 0 << true;
        QTest::newRow("a key twice in every record")
            << envelope(items(R"("type_id": -1, "_id": "first", )", R"("course_name": "first", )")) << 0
            << true;
        QTest::newRow("a key twice in the envelope and the page")
            << envelope(items(), R"("success": false, "result": null, )", R"("total": 1, "data": [], )") << 0
            << true;
        QTest::newRow("a key twice whose first value does not decode")
            << envelope(items(R"("_id": 5, )")) << 0 << false;
        QTest::newRow("a key twice whose last value does not decode")
            << envelope({item(1), item(2).replace("\"feed_date\"", "\"_id\": 5, \"feed_date\""), item(3)})
            << 1 << false;
        QTest::newRow("two keys that convert alike") << envelope(items(R"("typeId": -1, )")) << 0 << false;
        QTest::newRow("a lone high surrogate")
            << envelope({item(1), item(2, {}, {}, R"(Calls \ud83d)"), item(3)}) << 0 << false;
        QTest::newRow("a lone low surrogate")
            << envelope({item(1), item(2, {}, {}, R"(Calls \ude00 x)"), item(3)}) << 0 << false;
        QTest::newRow("reversed surrogates")
            << envelope({item(1), item(2, {}, {}, R"(Calls \ude00\ud83d)"), item(3)}) << 0 << false;
        QTest::newRow("an item only the walk reads")
            << envelope({item(1), item(2, {}, {}, R"(Calls\u0000)"), item(3)}) << 0 << false;
        QTest::newRow("items that do not decode")
            << envelope({item(1), "7", item(2, R"("due_date": 5, )"), item(3)}) << 2 << false;
        QTest::newRow("unknown kinds, badge ids and recommendation types")
            << envelope({item(1, R"("type": "no_such_kind", )",
                              R"("badge_id": 3, "recommendation_type": "similarity", )"),
                         item(2, {}, R"("badge_id": 8, )"), item(3)})
            << 0 << true;
        QTest::newRow("an unknown kind")
            << envelope({item(1), item(2).replace("new_course_publish", "no_such_kind")}) << 0 << true;
        QTest::newRow("a recommendation type of no type")
            << envelope({item(1, {}, R"("recommendation_type": "no_such_type", )")}) << 1 << false;
        QTest::newRow("a badge id of no badge")
            << envelope({item(1), item(2, {}, R"("badge_id": 99, )"), item(3, {}, R"("badge_id": "3", )")})
            << 2 << false;
        QTest::newRow("a byte order mark") << "\xEF\xBB\xBF" + envelope(items()) << 0 << true;
        QTest::newRow("an unreadable item") << envelope({item(1), "{\"_id\": tru}", item(3)}) << 0 << false;
    }
    void bothRoadsDecodeAlike()
    {
        using namespace feedroads;
        QFETCH(QByteArray, json);
        QFETCH(int, leftOut);
        QFETCH(bool, direct);

        for (int i = 0; i < 2 * leftOut; ++i)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^left out an element that does not decode"));
        const Result<SuccessResponse<HomeData>, AnyError> fromBytes =
            decoder().decode<SuccessResponse<HomeData>>(json);
        const Result<SuccessResponse<HomeData>, AnyError> fromValue =
            decodedByWalking<SuccessResponse<HomeData>>(decoder(), json);
        QCOMPARE(fromBytes.isSuccess(), fromValue.isSuccess());
        if (fromValue.isFailure()) {
            QCOMPARE(fromBytes.error().description(), fromValue.error().description());
            QVERIFY(!direct);
            return;
        }
        const SuccessResponse<HomeData> &a = fromBytes.value();
        const SuccessResponse<HomeData> &b = fromValue.value();
        QCOMPARE(a.success, b.success);
        QVERIFY(a.result && b.result);
        QCOMPARE(*a.result, *b.result);
        QCOMPARE(a.result->data.received, b.result->data.received);
        QCOMPARE(a.result->data.leftOut(), leftOut);
        QCOMPARE(sortedKeysText(a), sortedKeysText(b));

        SuccessResponse<HomeData> read;
        QCOMPARE(JSONCodingDetail::readDirectly(json, read, KeyDecodingStrategy::convertFromSnakeCase),
                 direct);
        if (direct)
            QCOMPARE(sortedKeysText(read), sortedKeysText(b));
    }

    // The last of two equal keys holds on both roads, and an escaped pair is its one character.
    void lastKeyAndPairHold()
    {
        using namespace feedroads;
        const QByteArray json =
            envelope(items(R"("type_id": -1, )", R"("course_name": "first", )", R"(\ud83d\ude00)"),
                     R"("success": false, )");
        const auto decoded = decoder().decode<SuccessResponse<HomeData>>(json);
        QVERIFY(decoded.isSuccess());
        QCOMPARE(decoded.value().success, std::optional<bool>(true));
        const HomeData &page = *decoded.value().result;
        QCOMPARE(page.data.size(), 3);
        QCOMPARE(page.data.at(1).typeId, std::optional<qint64>(2));
        QCOMPARE(page.data.at(1).data->courseName, std::optional<QString>(QStringLiteral("😀")));
    }

    void itemwiseListReadsDirectly() { QVERIFY(JSONCodingDetail::DirectlyReadable<ItemwiseList<FeedData>>); }
};

VELMORA_TEST_GUILESS_MAIN(tst_FeedDecodingRoads)
#include "tst_FeedDecodingRoads.moc"
