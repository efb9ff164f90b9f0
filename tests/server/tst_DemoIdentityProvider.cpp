#include "DemoServerProcess.h"
#include "TestMain.h"

#include "auth/IdentityClientSettings.h"
#include "common/Pkce.h"
#include "kit/Console.h"
#include "server/auth/JsonWebToken.h"

#include <QtTest>

#include <QUrlQuery>

namespace {

const QByteArray providerSecret = "secret-of-the-provider-test";
const QString redirectUri = QStringLiteral("http://127.0.0.1:45123/");
const QString googleAuthorize = QStringLiteral("/oauth/google/o/oauth2/v2/auth");
const QString googleToken = QStringLiteral("/oauth/google/token");

QString
microsoftPath(const QString &tail,
              const QString &tenant = QString::fromLatin1(IdentityClientSettings::demoMicrosoftTenant))
{
    return QStringLiteral("/oauth/microsoft/") + tenant + QStringLiteral("/oauth2/v2.0/") + tail;
}

// A complete, acceptable authorisation request.
QUrlQuery authorizationQuery(const QString &clientId, const QString &verifier)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri);
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid email"));
    query.addQueryItem(QStringLiteral("state"), QStringLiteral("state-123"));
    query.addQueryItem(QStringLiteral("code_challenge"), Pkce::challenge(verifier));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    return query;
}

QUrlQuery replaced(QUrlQuery query, const QString &name, const QString &value)
{
    query.removeAllQueryItems(name);
    if (!value.isNull())
        query.addQueryItem(name, value);
    return query;
}

QString googleClient()
{
    return QString::fromLatin1(IdentityClientSettings::demoGoogleClientId);
}

QString microsoftClient()
{
    return QString::fromLatin1(IdentityClientSettings::demoMicrosoftClientId);
}

} // namespace

// The demo identity provider's two endpoints, spoken to directly.
class TestDemoIdentityProvider : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;

    DemoServerProcess::Reply authorize(const QString &path, const QUrlQuery &query)
    {
        return m_server.send("GET", path + QLatin1Char('?') + query.toString(QUrl::FullyEncoded));
    }

    DemoServerProcess::Reply exchange(const QString &path, const QUrlQuery &form)
    {
        return m_server.send("POST", path, form.toString(QUrl::FullyEncoded).toUtf8(),
                             {{"Content-Type", "application/x-www-form-urlencoded"}});
    }

    // The items of the redirect the provider answered with; empty when it did not redirect.
    static QUrlQuery redirectedTo(const DemoServerProcess::Reply &reply)
    {
        if (reply.status != 302)
            return QUrlQuery();
        const QUrl location = QUrl::fromEncoded(reply.header("Location"));
        if (location.adjusted(QUrl::RemoveQuery).toString() != redirectUri)
            return QUrlQuery();
        return QUrlQuery(location);
    }

    QString codeFor(const QString &path, const QUrlQuery &query)
    {
        return redirectedTo(authorize(path, query)).queryItemValue(QStringLiteral("code"));
    }

    static QUrlQuery tokenForm(const QString &clientId, const QString &code, const QString &verifier)
    {
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
        form.addQueryItem(QStringLiteral("code"), code);
        form.addQueryItem(QStringLiteral("redirect_uri"),
                          QString::fromLatin1(QUrl::toPercentEncoding(redirectUri)));
        form.addQueryItem(QStringLiteral("client_id"), clientId);
        form.addQueryItem(QStringLiteral("code_verifier"), verifier);
        return form;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        DemoServerProcess::Options options;
        options.extraArguments = {QStringLiteral("--idp-secret"), QString::fromLatin1(providerSecret)};
        QString error;
        QVERIFY2(m_server.start(options, &error), qPrintable(error));
    }

    void init() { QVERIFY(m_server.reset()); }

    void approvalCarriesCodeAndState()
    {
        const auto reply =
            authorize(googleAuthorize, authorizationQuery(googleClient(), Pkce::makeVerifier()));
        QCOMPARE(reply.status, 302);
        const QUrlQuery answer = redirectedTo(reply);
        QCOMPARE(answer.queryItemValue(QStringLiteral("state")), QStringLiteral("state-123"));
        QVERIFY(answer.queryItemValue(QStringLiteral("code")).size() >= 43);
        QVERIFY(!answer.hasQueryItem(QStringLiteral("error")));
        QCOMPARE(reply.header("Cache-Control"), QByteArray("no-store"));
    }

    void requestsThatGetNoCode_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QUrlQuery>("query");
        QTest::addColumn<int>("status");
        // Empty: no redirect at all, the browser shows an error page.
        QTest::addColumn<QString>("error");

        const QUrlQuery google = authorizationQuery(googleClient(), Pkce::makeVerifier());
        const QUrlQuery microsoft = authorizationQuery(microsoftClient(), Pkce::makeVerifier());
        QTest::newRow("unknown client")
            << googleAuthorize << replaced(google, "client_id", "someone-else") << 400 << QString();
        QTest::newRow("client of the other provider")
            << googleAuthorize << replaced(google, "client_id", microsoftClient()) << 400 << QString();
        QTest::newRow("redirect to a web site")
            << googleAuthorize << replaced(google, "redirect_uri", "https://attacker.example/cb") << 400
            << QString();
        QTest::newRow("redirect to another machine")
            << googleAuthorize << replaced(google, "redirect_uri", "http://10.1.2.3:45123/") << 400
            << QString();
        QTest::newRow("loopback without a port")
            << googleAuthorize << replaced(google, "redirect_uri", "http://127.0.0.1/") << 400 << QString();
        QTest::newRow("unknown tenant") << microsoftPath("authorize", "00000000-0000-0000-0000-000000000000")
                                        << microsoft << 400 << QString();
        QTest::newRow("no challenge")
            << googleAuthorize << replaced(google, "code_challenge", QString()) << 302 << "invalid_request";
        QTest::newRow("plain challenge")
            << googleAuthorize << replaced(google, "code_challenge_method", "plain") << 302
            << "invalid_request";
        QTest::newRow("implicit flow") << googleAuthorize << replaced(google, "response_type", "token") << 302
                                       << "unsupported_response_type";
        QTest::newRow("unknown account")
            << googleAuthorize << replaced(google, "login_hint", "nobody@gmail.example") << 302
            << "access_denied";
        QTest::newRow("account of the other provider")
            << microsoftPath("authorize")
            << replaced(microsoft, "login_hint", "lucia.ortega@fjordline.example") << 302 << "access_denied";
    }

    void requestsThatGetNoCode()
    {
        QFETCH(QString, path);
        QFETCH(QUrlQuery, query);
        QFETCH(int, status);
        QFETCH(QString, error);

        const auto reply = authorize(path, query);
        QCOMPARE(reply.status, status);
        if (error.isEmpty()) {
            QVERIFY(reply.header("Location").isEmpty());
            return;
        }
        const QUrlQuery answer = redirectedTo(reply);
        QCOMPARE(answer.queryItemValue(QStringLiteral("error")), error);
        QCOMPARE(answer.queryItemValue(QStringLiteral("state")), QStringLiteral("state-123"));
        QVERIFY(!answer.hasQueryItem(QStringLiteral("code")));
    }

    void exchange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        // Whether the issued code is spent by this request.
        QTest::addColumn<bool>("spends");

        QTest::newRow("as issued") << QString() << QString() << 200 << QString() << true;
        QTest::newRow("another verifier")
            << "code_verifier" << Pkce::makeVerifier() << 400 << "invalid_grant" << true;
        QTest::newRow("the challenge as verifier") << "code_verifier"
                                                   << "challenge" << 400 << "invalid_grant" << true;
        QTest::newRow("no verifier") << "code_verifier"
                                     << "" << 400 << "invalid_grant" << true;
        QTest::newRow("another redirect")
            << "redirect_uri"
            << "http%3A%2F%2F127.0.0.1%3A45124%2F" << 400 << "invalid_grant" << true;
        QTest::newRow("another client")
            << "client_id" << microsoftClient() << 401 << "invalid_client" << true;
        QTest::newRow("another code") << "code" << Pkce::makeState() << 400 << "invalid_grant" << false;
        QTest::newRow("another grant") << "grant_type"
                                       << "password" << 400 << "unsupported_grant_type" << false;
    }

    void exchange()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(bool, spends);

        const QString verifier = Pkce::makeVerifier();
        const QString code = codeFor(googleAuthorize, authorizationQuery(googleClient(), verifier));
        QVERIFY(!code.isEmpty());
        QUrlQuery form = tokenForm(googleClient(), code, verifier);
        if (!field.isEmpty())
            form = replaced(form, field,
                            value == QLatin1String("challenge") ? Pkce::challenge(verifier) : value);

        const auto reply = exchange(googleToken, form);
        QCOMPARE(reply.status, status);
        const QJsonObject body = reply.json();
        if (!error.isEmpty()) {
            QCOMPARE(body.value("error").toString(), error);
            QVERIFY(!body.contains("id_token"));
        } else {
            const auto verified = JsonWebToken::verifyHs256(
                body.value("id_token").toString().toLatin1(), providerSecret, googleClient(),
                m_server.announcedOrigin() + QStringLiteral("/oauth/google"),
                QDateTime::currentSecsSinceEpoch());
            QCOMPARE(verified.check, JsonWebToken::Check::valid);
            QCOMPARE(verified.claims.value("email").toString(),
                     QStringLiteral("lucia.ortega@fjordline.example"));
            QCOMPARE(body.value("token_type").toString(), QStringLiteral("Bearer"));
            QVERIFY(!body.value("access_token").toString().isEmpty());
        }
        // An exchange of the code spends it, whatever comes of it.
        const auto again = exchange(googleToken, tokenForm(googleClient(), code, verifier));
        QCOMPARE(again.status, spends ? 400 : 200);
        if (spends)
            QCOMPARE(again.json().value("error").toString(), QStringLiteral("invalid_grant"));
    }

    void aRequestWithoutScopeGetsTheDefaultOne_data()
    {
        QTest::addColumn<QString>("authorizePath");
        QTest::addColumn<QString>("tokenPath");
        QTest::addColumn<QString>("clientId");
        QTest::newRow("google") << googleAuthorize << googleToken << googleClient();
        QTest::newRow("microsoft") << microsoftPath("authorize") << microsoftPath("token")
                                   << microsoftClient();
    }

    void aRequestWithoutScopeGetsTheDefaultOne()
    {
        QFETCH(QString, authorizePath);
        QFETCH(QString, tokenPath);
        QFETCH(QString, clientId);

        const QString verifier = Pkce::makeVerifier();
        const auto reply =
            authorize(authorizePath, replaced(authorizationQuery(clientId, verifier), "scope", {}));
        QCOMPARE(reply.status, 302);
        const QString code = redirectedTo(reply).queryItemValue(QStringLiteral("code"));
        QVERIFY(!code.isEmpty());
        const auto tokens = exchange(tokenPath, tokenForm(clientId, code, verifier));
        QCOMPARE(tokens.status, 200);
        QVERIFY(tokens.json().value("scope").toString().split(' ').contains(QStringLiteral("openid")));
    }

    // The issuer is where the server itself is served, whatever Host header a request names.
    void theIssuerIsTheServersOwnAddress()
    {
        const QList<QPair<QByteArray, QByteArray>> foreignHost{
            {"Host", "attacker.example:8443"}, {"Content-Type", "application/x-www-form-urlencoded"}};
        const QString verifier = Pkce::makeVerifier();
        const QString code = codeFor(googleAuthorize, authorizationQuery(googleClient(), verifier));
        const auto tokens = m_server.send(
            "POST", googleToken,
            tokenForm(googleClient(), code, verifier).toString(QUrl::FullyEncoded).toUtf8(), foreignHost);
        QCOMPARE(tokens.status, 200);
        const auto verified = JsonWebToken::verifyHs256(
            tokens.json().value("id_token").toString().toLatin1(), providerSecret, googleClient(),
            m_server.announcedOrigin() + QStringLiteral("/oauth/google"), QDateTime::currentSecsSinceEpoch());
        QCOMPARE(verified.check, JsonWebToken::Check::valid);

        // A token of the issuer the Host header names is refused, sent with that Host header.
        const QJsonObject claims{{"iss", QStringLiteral("https://attacker.example:8443/oauth/google")},
                                 {"aud", googleClient()},
                                 {"sub", "x"},
                                 {"email", "lucia.ortega@fjordline.example"},
                                 {"exp", QDateTime::currentSecsSinceEpoch() + 600}};
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("id_token"),
                          QString::fromLatin1(JsonWebToken::signHs256(claims, providerSecret)));
        form.addQueryItem(QStringLiteral("device"), QStringLiteral("ios"));
        QCOMPARE(m_server
                     .send("POST", QStringLiteral("/api/mobile/google/authenticate"),
                           form.toString(QUrl::FullyEncoded).toUtf8(), foreignHost)
                     .status,
                 402);
    }

    void microsoftTokensNameTheAccountAndTheApi()
    {
        const QString verifier = Pkce::makeVerifier();
        const QString code =
            codeFor(microsoftPath("authorize"), replaced(authorizationQuery(microsoftClient(), verifier),
                                                         "login_hint", "jonas.berg@fjordline.example"));
        QVERIFY(!code.isEmpty());
        // A Microsoft code is no good at Google.
        QCOMPARE(exchange(googleToken, tokenForm(googleClient(), code, verifier)).status, 400);

        const QString code2 =
            codeFor(microsoftPath("authorize"), authorizationQuery(microsoftClient(), verifier));
        const auto reply = exchange(microsoftPath("token"), tokenForm(microsoftClient(), code2, verifier));
        QCOMPARE(reply.status, 200);
        const QString issuer = m_server.announcedOrigin() + QStringLiteral("/oauth/microsoft/") +
                               QLatin1String(IdentityClientSettings::demoMicrosoftTenant) +
                               QStringLiteral("/v2.0");
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const auto id = JsonWebToken::verifyHs256(reply.json().value("id_token").toString().toLatin1(),
                                                  providerSecret, microsoftClient(), issuer, now);
        QCOMPARE(id.check, JsonWebToken::Check::valid);
        // The default identity, since this request named none.
        QCOMPARE(id.claims.value("preferred_username").toString(), DemoServerProcess::demoEmail());
        const auto access = JsonWebToken::verifyHs256(
            reply.json().value("access_token").toString().toLatin1(), providerSecret,
            QStringLiteral("00000003-0000-0000-c000-000000000000"), issuer, now);
        QCOMPARE(access.check, JsonWebToken::Check::valid);
        QCOMPARE(access.claims.value("sub"), id.claims.value("sub"));
    }

    void signInRoutesTakeOnlyOurTokens()
    {
        const QString verifier = Pkce::makeVerifier();
        const QString code = codeFor(googleAuthorize, authorizationQuery(googleClient(), verifier));
        const QString idToken = exchange(googleToken, tokenForm(googleClient(), code, verifier))
                                    .json()
                                    .value("id_token")
                                    .toString();
        QVERIFY(!idToken.isEmpty());
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("id_token"), idToken);
        form.addQueryItem(QStringLiteral("device"), QStringLiteral("ios"));
        form.addQueryItem(QStringLiteral("device_token"), QString());
        const auto signedIn = exchange(QStringLiteral("/api/mobile/google/authenticate"), form);
        QCOMPARE(signedIn.status, 200);
        const QJsonObject user = signedIn.json().value("result").toObject();
        QCOMPARE(user.value("email").toString(), QStringLiteral("lucia.ortega@fjordline.example"));
        QVERIFY(!user.value("token").toString().isEmpty());

        // The same token does not open the Microsoft road.
        QUrlQuery microsoftForm;
        microsoftForm.addQueryItem(QStringLiteral("accessToken"), idToken);
        microsoftForm.addQueryItem(QStringLiteral("idToken"), idToken);
        QCOMPARE(exchange(QStringLiteral("/api/mobile/azure/authorize"), microsoftForm).status, 402);

        // Nor does one signed with the default demo providerSecret, when the server runs with another.
        const QJsonObject claims{{"iss", m_server.announcedOrigin() + QStringLiteral("/oauth/google")},
                                 {"aud", googleClient()},
                                 {"sub", "x"},
                                 {"email", "lucia.ortega@fjordline.example"},
                                 {"exp", QDateTime::currentSecsSinceEpoch() + 600}};
        form = replaced(form, "id_token",
                        QString::fromLatin1(JsonWebToken::signHs256(claims, "velmora-demo-identity-secret")));
        QCOMPARE(exchange(QStringLiteral("/api/mobile/google/authenticate"), form).status, 402);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoIdentityProvider)
#include "tst_DemoIdentityProvider.moc"
