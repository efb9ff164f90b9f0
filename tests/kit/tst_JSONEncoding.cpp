#include "KitTestDoubles.h"
#include "TestMain.h"

#include "kit/HTTPError.h"
#include "kit/JSONEncoding.h"

#include <QtTest>

Q_DECLARE_METATYPE(JSONEncoding)

namespace {

URLRequest post()
{
    return requestFor("https://example.com/items", "POST");
}

const AnyError *jsonEncodingFailure(const AnyError &error)
{
    const auto *http = error.as<HTTPError>();
    if (!http || http->kind() != HTTPError::Case::parameterEncodingFailed ||
        http->parameterEncodingReason().kind !=
            HTTPError::ParameterEncodingFailureReason::Kind::jsonEncodingFailed)
        return nullptr;
    return &http->parameterEncodingReason().error;
}

} // namespace

class TestJSONEncoding : public QObject {
    Q_OBJECT

private slots:
    void presets()
    {
        QCOMPARE(JSONEncoding::default_().options, std::nullopt);
        QCOMPARE(JSONEncoding::empty().options, std::optional<int>(0));
        QCOMPARE(JSONEncoding::prettyPrinted().options, std::optional<int>(1));
        QCOMPARE(JSONEncoding::sortedKeys().options, std::optional<int>(2));
        QCOMPARE(JSONEncoding::fragmentsAllowed().options, std::optional<int>(4));
        QCOMPARE(JSONEncoding::withoutEscapingSlashes().options, std::optional<int>(8));
        QVERIFY(!(JSONEncoding::default_() == JSONEncoding::empty()));
    }

    void body_data()
    {
        QTest::addColumn<JSONEncoding>("encoding");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QByteArray>("body");

        const QJsonObject object{{"b", 1}, {"a", "x/y"}};
        // Without options the body is the encoder's own output, whatever it is.
        QTest::newRow("default: encoder bytes") << JSONEncoding::default_() << QJsonValue(object)
                                                << JSONEncoder().encode(encodableJSON(object)).value();
        QTest::newRow("default: bare text accepted")
            << JSONEncoding::default_() << QJsonValue("hello") << QByteArray("\"hello\"");
        QTest::newRow("default: array")
            << JSONEncoding::default_() << QJsonValue(QJsonArray{1, 2}) << QByteArray("[1,2]");
        // With options the value is read back and written again with exactly those bits.
        QTest::newRow("empty options")
            << JSONEncoding::empty() << QJsonValue(object) << JSONSerialization::data(object, 0).value();
        QTest::newRow("pretty printed")
            << JSONEncoding::prettyPrinted() << QJsonValue(object)
            << JSONSerialization::data(object, JSONSerialization::prettyPrinted).value();
        QTest::newRow("sorted keys")
            << JSONEncoding::sortedKeys() << QJsonValue(object)
            << JSONSerialization::data(object, JSONSerialization::sortedKeys).value();
        QTest::newRow("without escaping slashes")
            << JSONEncoding::withoutEscapingSlashes() << QJsonValue(object)
            << JSONSerialization::data(object, JSONSerialization::withoutEscapingSlashes).value();
    }

    void body()
    {
        QFETCH(JSONEncoding, encoding);
        QFETCH(QJsonValue, value);
        QFETCH(QByteArray, body);

        const auto encoded = encoding.encode(post(), encodableJSON(value), JSONEncoder());
        QVERIFY(encoded.isSuccess());
        QCOMPARE(encoded.value().httpBody, std::optional<QByteArray>(body));
        QCOMPARE(encoded.value().headers.value(QStringLiteral("Content-Type")),
                 std::optional<QString>(QStringLiteral("application/json")));
        QCOMPARE(encoded.value().url, post().url);
        QCOMPARE(encoded.value().method(), QStringLiteral("POST"));
    }

    void sortedKeysOrdersTheBody()
    {
        const QJsonObject object{{"zeta", 1}, {"alpha", QJsonObject{{"y", 1}, {"b", 2}}}};
        const auto encoded = JSONEncoding::sortedKeys().encode(post(), encodableJSON(object), JSONEncoder());
        QVERIFY(encoded.isSuccess());
        QCOMPARE(*encoded.value().httpBody, QByteArray(R"({"alpha":{"b":2,"y":1},"zeta":1})"));
    }

    void failuresAreJSONEncodingFailed_data()
    {
        QTest::addColumn<JSONEncoding>("encoding");
        QTest::addColumn<bool>("encoderFails");
        QTest::addColumn<QJsonValue>("value");

        // The reader refuses a top-level scalar whatever the writer would allow.
        QTest::newRow("bare text, pretty printed")
            << JSONEncoding::prettyPrinted() << false << QJsonValue("hi");
        QTest::newRow("bare text, fragments allowed")
            << JSONEncoding::fragmentsAllowed() << false << QJsonValue("hi");
        QTest::newRow("bare number, empty options") << JSONEncoding::empty() << false << QJsonValue(3);
        QTest::newRow("encoder fails, default") << JSONEncoding::default_() << true << QJsonValue();
        QTest::newRow("encoder fails, sorted keys") << JSONEncoding::sortedKeys() << true << QJsonValue();
    }

    void failuresAreJSONEncodingFailed()
    {
        QFETCH(JSONEncoding, encoding);
        QFETCH(bool, encoderFails);
        QFETCH(QJsonValue, value);

        const Encodable object = encoderFails ? failingEncodable() : encodableJSON(value);
        const auto encoded = encoding.encode(post(), object, JSONEncoder());
        QVERIFY(encoded.isFailure());
        const AnyError *underlying = jsonEncodingFailure(encoded.error());
        QVERIFY(underlying);
        QCOMPARE(underlying->is<MarkerError>(), encoderFails);
        QVERIFY(encoded.error().localizedDescription().startsWith(
            QStringLiteral("JSON could not be encoded because of error:\n")));
    }

    void absentObjectLeavesRequestUnchanged()
    {
        URLRequest original = post();
        original.httpBody = QByteArray("kept");
        for (const JSONEncoding &encoding : {JSONEncoding::default_(), JSONEncoding::prettyPrinted()}) {
            const auto encoded = encoding.encode(original, std::nullopt, JSONEncoder());
            QVERIFY(encoded.isSuccess());
            QCOMPARE(encoded.value().httpBody, original.httpBody);
            QVERIFY(encoded.value().headers.isEmpty());
        }
    }

    void keepsExistingContentType()
    {
        URLRequest original = post();
        original.headers.update(QStringLiteral("content-type"), QStringLiteral("application/vnd.api+json"));
        const auto encoded =
            JSONEncoding::default_().encode(original, encodableJSON(QJsonObject{}), JSONEncoder());
        QVERIFY(encoded.isSuccess());
        QCOMPARE(encoded.value().headers, original.headers);
        QCOMPARE(encoded.value().httpBody, std::optional<QByteArray>("{}"));
    }

    void requestSourceFailurePassesUnchanged()
    {
        const auto encoded = JSONEncoding::default_().encode(FailingRequestSource(),
                                                             encodableJSON(QJsonObject{}), JSONEncoder());
        QVERIFY(encoded.isFailure());
        QVERIFY(encoded.error().is<MarkerError>());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestJSONEncoding)
#include "tst_JSONEncoding.moc"
