#include "TestMain.h"
#include "auth/Credential.h"
#include "auth/ForgotPassword.h"
#include "auth/ForgotPasswordCredential.h"
#include "auth/OTPCredential.h"
#include "auth/PushQuery.h"
#include "auth/UserLogout.h"
#include "auth/VerifyOTPCredential.h"
#include "base/PushTokenSource.h"

#include <QJsonDocument>
#include <QtTest>

#include <functional>

namespace {

// The push layer as the records see it, with a token the test sets.
class SettableTokenSource : public PushTokenSource {
public:
    QString token;
    QString currentToken() const override { return token; }
};

QJsonDocument encodedJSON(const Encodable &value,
                          KeyEncodingStrategy keys = KeyEncodingStrategy::useDefaultKeys)
{
    JSONEncoder encoder;
    encoder.keyEncodingStrategy = keys;
    const auto bytes = encoder.encode(value);
    return bytes.isSuccess() ? QJsonDocument::fromJson(bytes.value()) : QJsonDocument();
}

} // namespace

class TestSignInRecords : public QObject {
    Q_OBJECT

    SettableTokenSource m_push;

private slots:
    void initTestCase() { PushTokenSource::setShared(&m_push); }
    void cleanupTestCase() { PushTokenSource::setShared(nullptr); }
    void cleanup() { m_push.token.clear(); }

    // Records created without arguments take the push token of that moment; without one the key is
    // still sent, empty.
    void defaultsCarryThePushToken_data()
    {
        QTest::addColumn<QString>("pushToken");
        QTest::addColumn<std::function<Encodable()>>("make");
        QTest::addColumn<QByteArray>("expected");

        const std::function<Encodable()> credential = [] { return Encodable::of(Credential()); };
        const std::function<Encodable()> otp = [] { return Encodable::of(OTPCredential()); };
        const std::function<Encodable()> verify = [] { return Encodable::of(VerifyOTPCredential()); };
        const std::function<Encodable()> forgot = [] { return Encodable::of(ForgotPasswordCredential()); };
        QTest::newRow("Credential") << "fcm-1" << credential
                                    << QByteArray(R"({"email":"","password":"","device_token":"fcm-1",
                                                      "device_platform":"ios"})");
        QTest::newRow("Credential without push token")
            << "" << credential
            << QByteArray(R"({"email":"","password":"","device_token":"","device_platform":"ios"})");
        QTest::newRow("OTPCredential")
            << "fcm-2" << otp << QByteArray(R"({"email":"","device":"ios","device_token":"fcm-2"})");
        QTest::newRow("OTPCredential without push token")
            << "" << otp << QByteArray(R"({"email":"","device":"ios","device_token":""})");
        QTest::newRow("VerifyOTPCredential")
            << "fcm-3" << verify
            << QByteArray(R"({"email":"","code":"","device_token":"fcm-3","device_platform":"ios"})");
        QTest::newRow("ForgotPasswordCredential")
            << "fcm-4" << forgot
            << QByteArray(R"({"email":"","device_token":"fcm-4","device_platform":"ios"})");
    }

    void defaultsCarryThePushToken()
    {
        QFETCH(QString, pushToken);
        QFETCH(std::function<Encodable()>, make);
        QFETCH(QByteArray, expected);
        m_push.token = pushToken;
        QCOMPARE(encodedJSON(make()), QJsonDocument::fromJson(expected));
    }

    void pushTokenIsReadWhenTheRecordIsMade()
    {
        m_push.token = QStringLiteral("first");
        const Credential credential;
        const OTPCredential otp(QStringLiteral("a@b.co"));
        m_push.token = QStringLiteral("second");
        QCOMPARE(credential.device_token, QStringLiteral("first"));
        QCOMPARE(otp.device_token, QStringLiteral("first"));
        QCOMPARE(otp.device, QStringLiteral("ios"));
        QCOMPARE(Credential(QStringLiteral("a@b.co"), QStringLiteral("pw")).device_token,
                 QStringLiteral("second"));
    }

    // The partner hand-off body reaches the server with the same device keys as the other bodies.
    void pushQueryWritesDeviceKeysInSnakeCase()
    {
        const PushQuery query{QStringLiteral("fcm-5"), QStringLiteral("ios")};
        QCOMPARE(encodedJSON(Encodable::of(query), KeyEncodingStrategy::convertToSnakeCase),
                 QJsonDocument::fromJson(R"({"device_token":"fcm-5","device_platform":"ios"})"));
    }

    // The address is checked trimmed and as a whole: words around it make it no address.
    void emailCheck_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "learner@example.com" << true;
        QTest::newRow("two-letter top level") << "a.b-c+d@mail.example.co" << true;
        QTest::newRow("surrounding blanks") << "  learner@example.com\n" << true;
        QTest::newRow("one-letter top level") << "learner@example.c" << false;
        QTest::newRow("no dot after the at sign") << "learner@example" << false;
        QTest::newRow("words before") << "mail learner@example.com" << false;
        QTest::newRow("words after") << "learner@example.com now" << false;
        QTest::newRow("empty") << "" << false;
    }

    void emailCheck()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(Credential(email).isValid(), valid);
        QCOMPARE(OTPCredential(email).isValid(), valid);
        QCOMPARE(ForgotPasswordCredential(email).isValid(), valid);
    }

    void forgotPasswordReply_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QString>("message");
        QTest::newRow("full") << QByteArray(R"({"success":true,"message":"Sent","data":"d","result":"r"})")
                              << true << "Sent";
        QTest::newRow("success alone") << QByteArray(R"({"success":false})") << true << "";
        QTest::newRow("without success") << QByteArray(R"({"message":"Sent"})") << false << "";
    }

    void forgotPasswordReply()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(QString, message);
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        const auto reply = decoder.decode<ForgotPassword>(json);
        QCOMPARE(reply.isSuccess(), decodes);
        if (decodes)
            QCOMPARE(reply.value().message.value_or(QString()), message);
    }

    void logoutReply_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QString>("resultMessage");
        QTest::newRow("empty object") << QByteArray("{}") << true << "";
        QTest::newRow("full") << QByteArray(
                                     R"({"success":true,"message":"Bye","result":{"message":"Logged out"}})")
                              << true << "Logged out";
        QTest::newRow("result without message")
            << QByteArray(R"({"success":true,"result":{}})") << false << "";
    }

    void logoutReply()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(QString, resultMessage);
        const auto reply = JSONDecoder().decode<UserLogout>(json);
        QCOMPARE(reply.isSuccess(), decodes);
        if (!decodes)
            return;
        QCOMPARE(reply.value().result.has_value(), !resultMessage.isEmpty());
        if (reply.value().result)
            QCOMPARE(reply.value().result->message, resultMessage);
        else
            QVERIFY(!reply.value().success && !reply.value().message);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestSignInRecords)
#include "tst_SignInRecords.moc"
