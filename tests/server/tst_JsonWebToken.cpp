#include "TestMain.h"
#include "server/auth/JsonWebToken.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

Q_DECLARE_METATYPE(JsonWebToken::Check)

namespace {

const QByteArray tokenSecret = "test-identity-secret";
const QString audience = QStringLiteral("client-1");
const QString tokenIssuer = QStringLiteral("https://127.0.0.1:4443/oauth/google");
constexpr qint64 clockNow = 1'800'000'000;

QJsonObject claims(qint64 expiry = clockNow + 60)
{
    return QJsonObject{{QStringLiteral("iss"), tokenIssuer},
                       {QStringLiteral("aud"), audience},
                       {QStringLiteral("sub"), QStringLiteral("1047")},
                       {QStringLiteral("email"), QStringLiteral("lucia.ortega@fjordline.example")},
                       {QStringLiteral("exp"), expiry}};
}

QByteArray part(const QByteArray &json)
{
    return JsonWebToken::base64Url(json);
}

// A token put together by hand, signed with the tokenSecret unless told otherwise.
QByteArray token(const QByteArray &header, const QJsonObject &payload, const QByteArray &key = tokenSecret)
{
    const QByteArray input = part(header) + '.' + part(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    return input + '.' + JsonWebToken::signature(input, key);
}

const QByteArray hs256 = R"({"alg":"HS256","typ":"JWT"})";

} // namespace

class TestJsonWebToken : public QObject {
    Q_OBJECT

private slots:
    void signatureMatchesAKnownToken()
    {
        // The example token of jwt.io, checked with openssl's HMAC-SHA256 as well.
        const QByteArray input = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
                                 "eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIiwiaWF0IjoxNTE2MjM5MDIyfQ";
        QCOMPARE(JsonWebToken::signature(input, "your-256-bit-secret"),
                 QByteArray("SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c"));
    }

    void signedTokensVerifyWithTheirClaims()
    {
        const QByteArray signedToken = JsonWebToken::signHs256(claims(), tokenSecret);
        QVERIFY(!signedToken.contains('='));
        QVERIFY(!signedToken.contains('+') && !signedToken.contains('/'));
        const auto verified =
            JsonWebToken::verifyHs256(signedToken, tokenSecret, audience, tokenIssuer, clockNow);
        QCOMPARE(verified.check, JsonWebToken::Check::valid);
        QCOMPARE(verified.claims, claims());
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<JsonWebToken::Check>("expected");
        using C = JsonWebToken::Check;

        const QByteArray good = JsonWebToken::signHs256(claims(), tokenSecret);
        const QList<QByteArray> parts = good.split('.');
        QJsonObject other = claims();
        other.insert(QStringLiteral("email"), QStringLiteral("someone.else@fjordline.example"));
        const QByteArray otherPayload = part(QJsonDocument(other).toJson(QJsonDocument::Compact));

        QTest::newRow("payload swapped, signature kept")
            << QByteArray(parts[0] + '.' + otherPayload + '.' + parts[2]) << C::badSignature;
        QTest::newRow("another secret") << token(hs256, claims(), "not-the-secret") << C::badSignature;
        QTest::newRow("signature cut short") << good.chopped(2) << C::badSignature;
        QTest::newRow("expired") << token(hs256, claims(clockNow - 1)) << C::expired;
        QTest::newRow("expires this second") << token(hs256, claims(clockNow)) << C::expired;
        QJsonObject wrongAudience = claims();
        wrongAudience.insert(QStringLiteral("aud"), QStringLiteral("client-2"));
        QTest::newRow("another audience") << token(hs256, wrongAudience) << C::wrongAudience;
        QJsonObject noAudience = claims();
        noAudience.remove(QStringLiteral("aud"));
        QTest::newRow("no audience") << token(hs256, noAudience) << C::wrongAudience;
        QJsonObject wrongIssuer = claims();
        wrongIssuer.insert(QStringLiteral("iss"), QStringLiteral("https://elsewhere.example"));
        QTest::newRow("another issuer") << token(hs256, wrongIssuer) << C::wrongIssuer;
        QJsonObject noExpiry = claims();
        noExpiry.remove(QStringLiteral("exp"));
        QTest::newRow("no expiry") << token(hs256, noExpiry) << C::malformed;
        QTest::newRow("alg none, no signature")
            << QByteArray(part(R"({"alg":"none"})") + '.' + parts[1] + '.') << C::malformed;
        QTest::newRow("alg none, any signature")
            << QByteArray(part(R"({"alg":"none"})") + '.' + parts[1] + '.' + parts[2])
            << C::unsupportedAlgorithm;
        QTest::newRow("alg HS512") << token(R"({"alg":"HS512"})", claims()) << C::unsupportedAlgorithm;
        QTest::newRow("two parts") << QByteArray(parts[0] + '.' + parts[1]) << C::malformed;
        QTest::newRow("four parts") << QByteArray(good + ".x") << C::malformed;
        QTest::newRow("payload not base64url") << QByteArray(parts[0] + ".e30*." + parts[2]) << C::malformed;
        QTest::newRow("payload not JSON")
            << QByteArray(parts[0] + '.' + part("not json") + '.' + parts[2]) << C::malformed;
        QTest::newRow("empty") << QByteArray() << C::malformed;
    }

    void refusals()
    {
        QFETCH(QByteArray, token);
        QFETCH(JsonWebToken::Check, expected);
        const auto verified = JsonWebToken::verifyHs256(token, tokenSecret, audience, tokenIssuer, clockNow);
        QCOMPARE(verified.check, expected);
        QVERIFY(verified.claims.isEmpty());
    }

    void audienceMayBeAList()
    {
        QJsonObject listed = claims();
        listed.insert(QStringLiteral("aud"), QJsonArray{QStringLiteral("api"), audience});
        QCOMPARE(JsonWebToken::verifyHs256(token(hs256, listed), tokenSecret, audience, tokenIssuer, clockNow)
                     .check,
                 JsonWebToken::Check::valid);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestJsonWebToken)
#include "tst_JsonWebToken.moc"
