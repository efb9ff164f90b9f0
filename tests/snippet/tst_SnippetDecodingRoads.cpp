// The snippet list's page decoded both ways, straight from its bytes and by walking the value the bytes
// parse to, gives the same snippets: a plain page, an escaped emoji in every snippet, a key named twice
// in every snippet and in the page (the last one holds), a lone surrogate, a snippet only the walk
// reads, snippets that do not decode. The common ones are read on the direct road from start to end.

#include "TestMain.h"

#include "BothDecodingRoads.h"

#include "kit/JSONCoding.h"
#include "snippet/SnippetRecords.h"

#include <QRegularExpression>
#include <QtTest>

namespace snippetroads {

JSONDecoder decoder()
{
    JSONDecoder made;
    made.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return made;
}

QByteArray snippet(int i, const QByteArray &extra = {}, const QByteArray &description = "A tip")
{
    return "{" + extra + R"("id": )" + QByteArray::number(100 + i) + R"(, "description": "<p>)" +
           description +
           R"(</p>", "created_at": "2024-05-31T20:00:00.000Z", "likes_count": 3,)"
           R"( "tags": ["Care", "Safety"], "created_user": "Ravi Menon", "material_type": "video",)"
           R"( "material_details": {"source": "youtube", "is_public": true}, "materials": [{"order": 1,)"
           R"( "material_type": "image", "material_url": "https://cdn.example.com/s/1.png"}],)"
           R"( "can": {"assign_as_todo": true, "view": true}})";
}

QByteArray page(const QList<QByteArray> &snippets, const QByteArray &extra = {})
{
    QByteArray joined;
    for (const QByteArray &one : snippets)
        joined += (joined.isEmpty() ? "" : ", ") + one;
    return "{" + extra + R"("current_page": 1, "data": [)" + joined + R"(], "per_page": 16, "total": 3})";
}

QList<QByteArray> snippets(const QByteArray &extra = {}, const QByteArray &description = "A tip")
{
    return {snippet(1, extra, description), snippet(2, extra, description), snippet(3, extra, description)};
}

} // namespace snippetroads

class tst_SnippetDecodingRoads : public QObject {
    Q_OBJECT

private slots:
    void bothRoadsDecodeAlike_data()
    {
        using namespace snippetroads;
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<bool>("direct");

        QTest::newRow("plain page") << page(snippets()) << 0 << true;
        QTest::newRow("an escaped emoji in every snippet")
            << page(snippets({}, R"(Listen first \ud83d\ude00)")) << 0 << true;
        QTest::newRow("a key twice in every snippet")
            << page(snippets(R"("likes_count": 99, "tags": ["x"], )")) << 0 << true;
        QTest::newRow("a key twice in the page")
            << page(snippets(), R"("total": 1, "data": [], "current_page": 7, )") << 0 << true;
        QTest::newRow("a lone surrogate")
            << page({snippet(1), snippet(2, {}, R"(Listen \ud83d first)"), snippet(3)}) << 0 << false;
        QTest::newRow("a snippet only the walk reads")
            << page({snippet(1), snippet(2, {}, R"(Listen\u0000)"), snippet(3)}) << 0 << false;
        QTest::newRow("snippets that do not decode")
            << page({snippet(1), "null", snippet(2, R"("is_liked_test": "yes", )"), snippet(3)}) << 2
            << false;
    }
    void bothRoadsDecodeAlike()
    {
        using namespace snippetroads;
        QFETCH(QByteArray, json);
        QFETCH(int, leftOut);
        QFETCH(bool, direct);

        for (int i = 0; i < 2 * leftOut; ++i)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^left out an element that does not decode"));
        const Result<SnippetResult, AnyError> fromBytes = decoder().decode<SnippetResult>(json);
        const Result<SnippetResult, AnyError> fromValue = decodedByWalking<SnippetResult>(decoder(), json);
        QCOMPARE(fromBytes.isSuccess(), fromValue.isSuccess());
        if (fromValue.isFailure()) {
            QCOMPARE(fromBytes.error().description(), fromValue.error().description());
            QVERIFY(!direct);
            return;
        }
        const SnippetResult &a = fromBytes.value();
        const SnippetResult &b = fromValue.value();
        QVERIFY(a.data && b.data);
        QCOMPARE(a.data->size(), b.data->size());
        for (qsizetype i = 0; i < a.data->size(); ++i)
            QCOMPARE(*a.data->at(i), *b.data->at(i));
        QCOMPARE(a.data->received, b.data->received);
        QCOMPARE(a.data->leftOut(), leftOut);
        QCOMPARE(a.total, b.total);
        QCOMPARE(sortedKeysText(a), sortedKeysText(b));

        SnippetResult read;
        QCOMPARE(JSONCodingDetail::readDirectly(json, read, KeyDecodingStrategy::convertFromSnakeCase),
                 direct);
        if (direct)
            QCOMPARE(sortedKeysText(read), sortedKeysText(b));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_SnippetDecodingRoads)
#include "tst_SnippetDecodingRoads.moc"
