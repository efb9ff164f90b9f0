#include "TestMain.h"
#include "api/ReplyEnvelopes.h"

#include <QtTest>

namespace {

struct Stamp {
    std::optional<QString> updatedAt;
    std::optional<qint64> typeID;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("updatedAt", &Stamp::updatedAt), JSONField("typeID", &Stamp::typeID)};
    }
};

JSONDecoder replyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

} // namespace

class tst_ReplyEnvelopes : public QObject {
    Q_OBJECT

private slots:
    void emptyEnvelopeHasNoFields()
    {
        const auto envelope = replyDecoder().decode<SuccessResponse<int>>(QByteArray("{}"));
        QVERIFY(envelope.isSuccess());
        QCOMPARE(envelope.value().success, std::nullopt);
        QCOMPARE(envelope.value().message, std::nullopt);
        QCOMPARE(envelope.value().result, std::nullopt);
        QCOMPARE(envelope.value().data, std::nullopt);
        QCOMPARE(envelope.value().code, std::nullopt);
    }

    void nullPayloadsAreAbsent()
    {
        const auto envelope = replyDecoder().decode<SuccessResponse<QList<Stamp>>>(
            QByteArray(R"({"success": true, "result": null, "data": null})"));
        QVERIFY(envelope.isSuccess());
        QCOMPARE(envelope.value().success, true);
        QVERIFY(!envelope.value().result);
        QVERIFY(!envelope.value().data);
    }

    void payloadOfTheWrongKindFailsTheEnvelope()
    {
        const auto text = replyDecoder().decode<SuccessResponse<int>>(QByteArray(R"({"result": "12"})"));
        QVERIFY(text.isFailure());
        const DecodingError *error = text.error().as<DecodingError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), DecodingError::Kind::typeMismatch);
        QCOMPARE(error->codingPathDescription(), QStringLiteral("result"));

        const auto number = replyDecoder().decode<SuccessResponse<int>>(QByteArray(R"({"result": 12})"));
        QVERIFY(number.isSuccess());
        QCOMPARE(number.value().result, 12);

        const auto objectForList = replyDecoder().decode<SuccessResponse<QList<Stamp>>>(
            QByteArray(R"({"data": {"updated_at": "x"}})"));
        QVERIFY(objectForList.isFailure());
    }

    void failureEnvelopeFieldsChangeNothing()
    {
        const auto envelope = replyDecoder().decode<SuccessResponse<Stamp>>(
            QByteArray(R"({"success": false, "message": "x", "code": 422, "extra": {"a": 1}})"));
        QVERIFY(envelope.isSuccess());
        QCOMPARE(envelope.value().success, false);
        QCOMPARE(envelope.value().message, QStringLiteral("x"));
        QCOMPARE(envelope.value().code, 422);
        QVERIFY(!envelope.value().result);
        QVERIFY(!envelope.value().data);
    }

    void payloadKeysAreConverted()
    {
        const auto envelope = replyDecoder().decode<SuccessResponse<Stamp>>(
            QByteArray(R"({"data": {"updated_at": "2024-01-02", "type_id": 4}, "result": {"typeID": 5}})"));
        QVERIFY(envelope.isSuccess());
        QCOMPARE(envelope.value().data->updatedAt, QStringLiteral("2024-01-02"));
        QCOMPARE(envelope.value().data->typeID, std::nullopt);
        QCOMPARE(envelope.value().result->typeID, 5);
    }

    void optionalAndBarePayloads()
    {
        const auto flags = replyDecoder().decode<SuccessResponse<QList<std::optional<bool>>>>(
            QByteArray(R"({"data": [true, null]})"));
        QVERIFY(flags.isSuccess());
        QCOMPARE(flags.value().data->size(), 2);
        QCOMPARE(flags.value().data->at(1), std::nullopt);

        const auto empty =
            replyDecoder().decode<SuccessResponse<QList<Stamp>>>(QByteArray(R"({"data": []})"));
        QVERIFY(empty.isSuccess());
        QVERIFY(empty.value().data);
        QVERIFY(empty.value().data->isEmpty());

        const auto optional =
            replyDecoder().decode<SuccessResponse<std::optional<bool>>>(QByteArray(R"({"result": null})"));
        QVERIFY(optional.isSuccess());
        QVERIFY(!optional.value().result);

        const auto flag = replyDecoder().decode<SuccessResponse<bool>>(QByteArray(R"({"result": 1})"));
        QVERIFY(flag.isFailure());
    }

    void failureResponseNeedsBothKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("both") << QByteArray(R"({"success": false, "message": "x"})") << true;
        QTest::newRow("success missing") << QByteArray(R"({"message": "x"})") << false;
        QTest::newRow("message missing") << QByteArray(R"({"success": false})") << false;
        QTest::newRow("message null") << QByteArray(R"({"success": false, "message": null})") << false;
        QTest::newRow("not an object") << QByteArray("[]") << false;
    }
    void failureResponseNeedsBothKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, succeeds);
        const auto failure = JSONDecoder().decode<FailureResponse>(json);
        QCOMPARE(failure.isSuccess(), succeeds);
        if (succeeds) {
            QCOMPARE(failure.value().success, false);
            QCOMPARE(failure.value().message, QStringLiteral("x"));
        }
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ReplyEnvelopes)
#include "tst_ReplyEnvelopes.moc"
