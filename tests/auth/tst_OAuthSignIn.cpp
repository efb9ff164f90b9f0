#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "api/AppSettings.h"
#include "auth/AuthViewModel.h"
#include "auth/BrowserOpener.h"
#include "auth/IdentityClientSettings.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "common/Pkce.h"
#include "kit/Console.h"
#include "server/auth/JsonWebToken.h"
#include "state/AppState.h"

#include <QtTest>

#include <QNetworkReply>
#include <QUrlQuery>

#include <functional>

namespace {

const QByteArray identitySecret = "identity-secret-of-this-test";
const QString microsoftApiAudience = QStringLiteral("00000003-0000-0000-c000-000000000000");

enum class IdentityRoad { microsoft, google };

// A browser that reads the provider's page itself: it follows the authorisation address (adding a
// login hint when told, as a learner picking an account would), takes the provider's redirect and
// hands it to the app's loopback address, changed first when a test asks for it.
class FollowingBrowser : public BrowserOpener {
public:
    QNetworkAccessManager network;
    bool follows = true;
    QString loginHint;
    std::function<QUrl(QUrl)> alterRedirect;

    int opened = 0;
    QUrl authorizationUrl;
    int providerStatus = 0;
    QUrl redirect;
    bool loopbackAnswered = false;
    bool loopbackRefused = false;

    void reset()
    {
        follows = true;
        loginHint.clear();
        alterRedirect = nullptr;
        opened = 0;
        authorizationUrl.clear();
        providerStatus = 0;
        redirect.clear();
        loopbackAnswered = false;
        loopbackRefused = false;
    }

    bool openUrl(const QUrl &url) override
    {
        ++opened;
        authorizationUrl = url;
        if (follows)
            follow(url);
        return true;
    }

    void follow(const QUrl &url)
    {
        QUrl target = url;
        if (!loginHint.isEmpty()) {
            QUrlQuery query(target);
            query.addQueryItem(QStringLiteral("login_hint"), loginHint);
            target.setQuery(query);
        }
        QNetworkRequest request(target);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = network.get(request);
        QObject::connect(reply, &QNetworkReply::finished, &network, [this, reply] {
            reply->deleteLater();
            providerStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (providerStatus != 302)
                return;
            redirect = QUrl::fromEncoded(reply->rawHeader("Location"));
            const QUrl loopback = alterRedirect ? alterRedirect(redirect) : redirect;
            QNetworkReply *answer = network.get(QNetworkRequest(loopback));
            QObject::connect(answer, &QNetworkReply::finished, &network, [this, answer] {
                answer->deleteLater();
                if (answer->error() == QNetworkReply::NoError)
                    loopbackAnswered = true;
                else
                    loopbackRefused = true;
            });
        });
    }
};

QString queryValue(const QUrl &url, const QString &name)
{
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

QStringList routesOf(const QList<LoggedRequest> &requests)
{
    QStringList routes;
    for (const LoggedRequest &request : requests)
        routes.append(request.route);
    return routes;
}

} // namespace

Q_DECLARE_METATYPE(IdentityRoad)

// Microsoft and Google sign-in through the view model: the provider's page in a browser double, the
// demo server's identity provider, and the server's sign-in routes.
class TestOAuthSignIn : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    RootRebuilder m_rebuilder;
    FollowingBrowser m_browser;
    SharedOverride<RootRebuilder> m_rebuilderOverride{m_rebuilder};
    SharedOverride<BrowserOpener> m_browserOverride{m_browser};
    static inline QStringList s_logLines;

    std::unique_ptr<AuthViewModel> newViewModel(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        auto model = std::make_unique<AuthViewModel>();
        model->setIdentitySignInTimeout(timeout);
        return model;
    }

    // A token signed as the demo provider signs its own.
    QString mint(IdentityRoad road, const QString &email, qint64 expiresIn, const QString &audience,
                 const QByteArray &secret = identitySecret) const
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const QString issuer = road == IdentityRoad::google
                                   ? m_server.announcedOrigin() + QStringLiteral("/oauth/google")
                                   : m_server.announcedOrigin() + QStringLiteral("/oauth/microsoft/") +
                                         QLatin1String(IdentityClientSettings::demoMicrosoftTenant) +
                                         QStringLiteral("/v2.0");
        const QJsonObject claims{{QStringLiteral("iss"), issuer},
                                 {QStringLiteral("aud"), audience},
                                 {QStringLiteral("sub"), QStringLiteral("subject-of-") + email},
                                 {QStringLiteral("email"), email},
                                 {QStringLiteral("preferred_username"), email},
                                 {QStringLiteral("exp"), now + expiresIn}};
        return QString::fromLatin1(JsonWebToken::signHs256(claims, secret));
    }

    QString googleAudience() const { return QString::fromLatin1(IdentityClientSettings::demoGoogleClientId); }
    QString microsoftAudience() const
    {
        return QString::fromLatin1(IdentityClientSettings::demoMicrosoftClientId);
    }

    // Starts the road and answers authSuccess as the sign-in screen does.
    void startRoad(AuthViewModel &model, IdentityRoad road)
    {
        if (road == IdentityRoad::microsoft) {
            connect(&model, &AuthViewModel::authSuccess, &model,
                    [&model](bool) { model.loginWithMicrosoft(); });
            model.signIn();
        } else {
            model.signInWithGoogle();
        }
    }

    // Leaves a signed-in user in place, so that a failure that clears it can be seen.
    void signInByPassword()
    {
        auto model = newViewModel();
        model->credential().email = DemoServerProcess::demoEmail();
        model->credential().password = DemoServerProcess::demoPassword();
        model->login();
        QVERIFY(waitUntil([&] { return Auth::user().has_value(); }, 15000));
    }

    static QList<ActiveAlert> alertsOf(const QSignalSpy &spy)
    {
        QList<ActiveAlert> raised;
        for (const auto &arguments : spy)
            raised.append(arguments.at(0).value<ActiveAlert>());
        return raised;
    }

    // No secret of the finished sign-in in any log line of the app or Qt, nor in the server's log.
    void verifyNotLogged(const QStringList &secrets)
    {
        const QString appLog = s_logLines.join(QLatin1Char('\n'));
        const QByteArray serverLog = m_server.requestLogText();
        for (const QString &secret : secrets) {
            QVERIFY(!secret.isEmpty());
            QVERIFY2(!appLog.contains(secret), qPrintable(QStringLiteral("app log holds a secret")));
            QVERIFY2(!serverLog.contains(secret.toUtf8()),
                     qPrintable(QStringLiteral("server log holds a secret")));
        }
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &line) { s_logLines.append(line); });
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            s_logLines.append(message);
        });
        QString error;
        DemoServerProcess::Options options;
        options.extraArguments = {QStringLiteral("--idp-secret"), QString::fromLatin1(identitySecret)};
        QVERIFY2(m_app.start(options, &error), qPrintable(error));
    }

    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        AppSettings::shared().setToken(QString());
        Auth::setUser(std::nullopt);
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_browser.reset();
        s_logLines.clear();
    }

    void cleanup() { m_app.endTest(); }

    void microsoftSignIn()
    {
        auto model = newViewModel();
        QVERIFY(model->applicationContext().has_value());
        QSignalSpy authSuccess(model.get(), &AuthViewModel::authSuccess);
        QSignalSpy didLogin(model.get(), &AuthViewModel::didLogin);
        startRoad(*model, IdentityRoad::microsoft);
        QVERIFY(model->identitySignInRunning());
        QVERIFY(waitUntil([&] { return model->isUserLoggedIn(); }, 20000));

        // The authorisation request: our client, PKCE S256, a state, the loopback redirect.
        const QUrl &page = m_browser.authorizationUrl;
        QVERIFY(page.path().endsWith(QStringLiteral("/oauth2/v2.0/authorize")));
        QCOMPARE(queryValue(page, QStringLiteral("client_id")), microsoftAudience());
        QCOMPARE(queryValue(page, QStringLiteral("response_type")), QStringLiteral("code"));
        QCOMPARE(queryValue(page, QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
        QCOMPARE(queryValue(page, QStringLiteral("code_challenge")).size(), 43);
        QCOMPARE(queryValue(page, QStringLiteral("state")).size(), 43);
        QVERIFY(
            queryValue(page, QStringLiteral("redirect_uri")).startsWith(QStringLiteral("http://127.0.0.1:")));
        QVERIFY(queryValue(page, QStringLiteral("scope"))
                    .split(QLatin1Char(' '))
                    .contains(QStringLiteral("user.read")));
        QVERIFY(m_browser.loopbackAnswered);

        QCOMPARE(authSuccess.count(), 1);
        QCOMPARE(authSuccess.at(0).at(0).toBool(), true);
        QCOMPARE(didLogin.count(), 1);
        QVERIFY(model->isSignedIn());
        QCOMPARE(model->username(), DemoServerProcess::demoEmail());
        QCOMPARE(model->accessToken().count(QLatin1Char('.')), 2);
        QCOMPARE(model->idToken().count(QLatin1Char('.')), 2);
        QCOMPARE(model->tokens().accessToken, model->accessToken());
        QCOMPARE(model->tokens().idToken, model->idToken());
        QVERIFY(!model->identitySignInRunning());
        QVERIFY(!model->isLoadingAnimationPresented());
        QVERIFY(model->loggingText().isEmpty());

        QCOMPARE(Auth::user()->email, DemoServerProcess::demoEmail());
        const QString bearer = m_app.secrets().value(SecureStore::bearerTokenAccount()).value_or(QString());
        QVERIFY(!bearer.isEmpty());
        QCOMPARE(SettingsStore::standard().value(StoredKeys::lastRefreshDate()).metaType().id(),
                 int(QMetaType::QDateTime));
        QCOMPARE(SettingsStore::standard().value(StoredKeys::currentLanguage()).toString(),
                 QStringLiteral("en"));
        QCOMPARE(routesOf(m_server.requests()),
                 (QStringList{"microsoftAuthorize", "microsoftToken", "loginWithMicrosoft"}));

        verifyNotLogged({model->accessToken(), model->idToken(), bearer,
                         queryValue(m_browser.redirect, QStringLiteral("code"))});
    }

    void googleSignIn()
    {
        const QDateTime earlier = QDateTime::currentDateTimeUtc().addDays(-3);
        SettingsStore::standard().setValue(StoredKeys::lastRefreshDate(), earlier);
        auto model = newViewModel();
        QSignalSpy didLogin(model.get(), &AuthViewModel::didLogin);
        startRoad(*model, IdentityRoad::google);
        QVERIFY(waitUntil([&] { return model->isUserLoggedIn(); }, 20000));

        const QUrl &page = m_browser.authorizationUrl;
        QCOMPARE(queryValue(page, QStringLiteral("client_id")), googleAudience());
        QCOMPARE(queryValue(page, QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
        QVERIFY(queryValue(page, QStringLiteral("scope"))
                    .split(QLatin1Char(' '))
                    .contains(QStringLiteral("openid")));

        QCOMPARE(didLogin.count(), 1);
        QCOMPARE(Auth::user()->email, QStringLiteral("lucia.ortega@fjordline.example"));
        QCOMPARE(SettingsStore::standard().value(StoredKeys::currentLanguage()).toString(),
                 QStringLiteral("es"));
        // The Google road leaves the refresh date as it was.
        QCOMPARE(SettingsStore::standard().value(StoredKeys::lastRefreshDate()).toDateTime(), earlier);
        const QString idToken = model->googleCredential().id_token;
        QCOMPARE(idToken.count(QLatin1Char('.')), 2);
        // The Microsoft state is not touched.
        QVERIFY(!model->isSignedIn());
        QVERIFY(model->accessToken().isEmpty());
        QVERIFY(!model->isLoadingAnimationPresented());
        QCOMPARE(routesOf(m_server.requests()),
                 (QStringList{"googleAuthorize", "googleToken", "googleSignIn"}));
        const QString bearer = m_app.secrets().value(SecureStore::bearerTokenAccount()).value_or(QString());
        QVERIFY(!bearer.isEmpty());
        verifyNotLogged({idToken, bearer, queryValue(m_browser.redirect, QStringLiteral("code"))});
    }

    void answersThatAreNotOursSignNobodyIn_data()
    {
        QTest::addColumn<IdentityRoad>("road");
        QTest::addColumn<QString>("loginHint");
        QTest::addColumn<QStringList>("routes");
        QTest::addColumn<QString>("logged");

        const QString declined =
            QStringLiteral("Could not acquire token: access_denied: The user did not approve the sign-in.");
        QTest::newRow("microsoft, provider refuses") << IdentityRoad::microsoft << "nobody@outlook.example"
                                                     << QStringList{"microsoftAuthorize"} << declined;
        QTest::newRow("google, provider refuses")
            << IdentityRoad::google << "nobody@gmail.example" << QStringList{"googleAuthorize"} << QString();
    }

    void answersThatAreNotOursSignNobodyIn()
    {
        QFETCH(IdentityRoad, road);
        QFETCH(QString, loginHint);
        QFETCH(QStringList, routes);
        QFETCH(QString, logged);

        m_browser.loginHint = loginHint;
        auto model = newViewModel();
        QSignalSpy authSuccess(model.get(), &AuthViewModel::authSuccess);
        QSignalSpy alerts(model.get(), &AuthViewModel::sessionAlert);
        startRoad(*model, road);
        QVERIFY(waitUntil([&] { return !model->identitySignInRunning(); }, 20000));
        // The browser still gets its page.
        QVERIFY(waitUntil([&] { return m_browser.loopbackAnswered; }, 5000));
        QVERIFY(!model->isUserLoggedIn());
        QVERIFY(!Auth::user());
        QCOMPARE(authSuccess.count(), 0);
        QVERIFY(alerts.isEmpty());
        QVERIFY(!model->isLoadingAnimationPresented());
        QVERIFY(model->accessToken().isEmpty());
        QVERIFY(model->googleCredential().id_token.isEmpty());
        // Microsoft tells its diagnostic line; Google changes nothing.
        QCOMPARE(model->loggingText(), logged);
        // The code of a refused answer is never exchanged, and nothing reaches the sign-in routes.
        QTest::qWait(200);
        QCOMPARE(routesOf(m_server.requests()), routes);
    }

    void foreignRequestsOnTheLoopbackEndNothing_data()
    {
        QTest::addColumn<IdentityRoad>("road");
        QTest::addColumn<bool>("duringTokenExchange");
        QTest::addColumn<QStringList>("routes");

        const QStringList microsoft{"microsoftAuthorize", "microsoftToken", "loginWithMicrosoft"};
        const QStringList google{"googleAuthorize", "googleToken", "googleSignIn"};
        QTest::newRow("microsoft, before the answer") << IdentityRoad::microsoft << false << microsoft;
        QTest::newRow("microsoft, during the token exchange") << IdentityRoad::microsoft << true << microsoft;
        QTest::newRow("google, before the answer") << IdentityRoad::google << false << google;
        QTest::newRow("google, during the token exchange") << IdentityRoad::google << true << google;
    }

    // Any local process can reach the loopback address: a request without the attempt's state gets a
    // plain 400 page and the sign-in goes on to its end.
    void foreignRequestsOnTheLoopbackEndNothing()
    {
        QFETCH(IdentityRoad, road);
        QFETCH(bool, duringTokenExchange);
        QFETCH(QStringList, routes);

        const QString tokenRoute = road == IdentityRoad::microsoft ? QStringLiteral("microsoftToken")
                                                                   : QStringLiteral("googleToken");
        // The token request waits at the server until the faults are cleared.
        if (duringTokenExchange)
            QVERIFY(m_server.addFault(DemoFault::holdUntilCount(tokenRoute, 2)));
        m_browser.follows = duringTokenExchange;
        auto model = newViewModel();
        startRoad(*model, road);
        QCOMPARE(m_browser.opened, 1);
        if (duringTokenExchange)
            QTRY_COMPARE_WITH_TIMEOUT(m_server.heldReplies(), 1, 15000);

        const QUrl loopback(queryValue(m_browser.authorizationUrl, QStringLiteral("redirect_uri")));
        QVERIFY(loopback.isValid() && loopback.host() == QStringLiteral("127.0.0.1"));
        const QString otherState = Pkce::makeState();
        const QStringList foreign{
            QStringLiteral("?code=stolen&state=") + otherState,
            QStringLiteral("?error=access_denied&state=") + otherState,
            QStringLiteral("?error=access_denied"),
            QStringLiteral("?code=stolen"),
            QString(),
        };
        for (const QString &query : foreign) {
            QUrl target = loopback;
            target.setQuery(query.mid(1));
            QNetworkReply *reply = m_browser.network.get(QNetworkRequest(target));
            QVERIFY(waitUntil([reply] { return reply->isFinished(); }, 5000));
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
            reply->deleteLater();
            QVERIFY2(model->identitySignInRunning(), qPrintable(query));
        }

        if (duringTokenExchange)
            QVERIFY(m_server.clearFaults());
        else
            m_browser.follow(m_browser.authorizationUrl);
        QVERIFY(waitUntil([&] { return model->isUserLoggedIn(); }, 20000));
        QVERIFY(m_browser.loopbackAnswered);
        QVERIFY(model->loggingText().isEmpty());
        QCOMPARE(routesOf(m_server.requests()), routes);
    }

    void tokenRequestFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("logged");
        const QString prefix = QStringLiteral("Could not acquire token: ");
        QTest::newRow("server error") << "status" << prefix + "The token request failed with status 500.";
        QTest::newRow("dropped connection") << "dropped" << prefix + "The token request failed: ";
        QTest::newRow("unreadable answer")
            << "malformed" << prefix + "The provider's token answer could not be read.";
    }

    void tokenRequestFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, logged);
        const QString route = QStringLiteral("microsoftToken");
        const DemoFault fault = kind == QLatin1String("status")    ? DemoFault::forcedStatus(route, 500)
                                : kind == QLatin1String("dropped") ? DemoFault::droppedConnection(route)
                                                                   : DemoFault::brokenBody(route, kind);
        QString error;
        QVERIFY2(m_server.addFault(fault, &error), qPrintable(error));

        auto model = newViewModel();
        QSignalSpy authSuccess(model.get(), &AuthViewModel::authSuccess);
        startRoad(*model, IdentityRoad::microsoft);
        QVERIFY(waitUntil([&] { return !model->identitySignInRunning(); }, 15000));
        QVERIFY2(model->loggingText().startsWith(logged), qPrintable(model->loggingText()));
        // The learner sees the failure and can try again.
        QVERIFY(model->isLoginAlertPresented());
        QCOMPARE(model->loginErrorMessage(), qtTrId("loginFailedMessage"));
        QCOMPARE(authSuccess.count(), 0);
        QVERIFY(!model->isSignedIn());
        QVERIFY(model->accessToken().isEmpty());
        QVERIFY(!routesOf(m_server.requests()).contains(QStringLiteral("loginWithMicrosoft")));
    }

    void tokensTheServerDoesNotAccept_data()
    {
        QTest::addColumn<IdentityRoad>("road");
        QTest::addColumn<QString>("accessToken");
        QTest::addColumn<QString>("idToken");
        QTest::addColumn<int>("alert");
        QTest::addColumn<bool>("inactive");

        const int none = -1;
        const int notAuthorized = int(ActiveAlert::userNotAuthorized);
        const QString ana = DemoServerProcess::demoEmail();
        const QString lucia = QStringLiteral("lucia.ortega@fjordline.example");

        const QString genuine = mint(IdentityRoad::google, lucia, 600, googleAudience());
        QStringList parts = genuine.split(QLatin1Char('.'));
        const QString otherPayload = QString::fromLatin1(
            JsonWebToken::base64Url(R"({"email":"ravi.menon@fjordline.example","exp":9999999999})"));
        const QString tampered = parts[0] + QLatin1Char('.') + otherPayload + QLatin1Char('.') + parts[2];

        QTest::newRow("google, tampered")
            << IdentityRoad::google << QString() << tampered << notAuthorized << false;
        QTest::newRow("google, expired")
            << IdentityRoad::google << QString() << mint(IdentityRoad::google, lucia, -60, googleAudience())
            << notAuthorized << false;
        QTest::newRow("google, another secret")
            << IdentityRoad::google << QString()
            << mint(IdentityRoad::google, lucia, 600, googleAudience(), "guessed") << notAuthorized << false;
        QTest::newRow("google, minted for microsoft")
            << IdentityRoad::google << QString()
            << mint(IdentityRoad::google, lucia, 600, microsoftAudience()) << notAuthorized << false;
        QTest::newRow("google, empty")
            << IdentityRoad::google << QString() << QString() << notAuthorized << false;
        QTest::newRow("google, no such user")
            << IdentityRoad::google << QString()
            << mint(IdentityRoad::google, QStringLiteral("guest@gmail.example"), 600, googleAudience())
            << int(ActiveAlert::loginFailed) << false;
        QTest::newRow("google, inactive user")
            << IdentityRoad::google << QString()
            << mint(IdentityRoad::google, DemoServerProcess::inactiveEmail(), 600, googleAudience()) << none
            << true;

        const QString access = mint(IdentityRoad::microsoft, ana, 600, microsoftApiAudience);
        QTest::newRow("microsoft, expired identity token")
            << IdentityRoad::microsoft << access
            << mint(IdentityRoad::microsoft, ana, -60, microsoftAudience()) << notAuthorized << false;
        QTest::newRow("microsoft, identity token of another secret")
            << IdentityRoad::microsoft << access
            << mint(IdentityRoad::microsoft, ana, 600, microsoftAudience(), "guessed") << notAuthorized
            << false;
        QTest::newRow("microsoft, access token of another subject")
            << IdentityRoad::microsoft << mint(IdentityRoad::microsoft, lucia, 600, microsoftApiAudience)
            << mint(IdentityRoad::microsoft, ana, 600, microsoftAudience()) << notAuthorized << false;
        QTest::newRow("microsoft, no such user")
            << IdentityRoad::microsoft
            << mint(IdentityRoad::microsoft, QStringLiteral("guest@outlook.example"), 600,
                    microsoftApiAudience)
            << mint(IdentityRoad::microsoft, QStringLiteral("guest@outlook.example"), 600,
                    microsoftAudience())
            << notAuthorized << false;
        QTest::newRow("microsoft, inactive user")
            << IdentityRoad::microsoft
            << mint(IdentityRoad::microsoft, DemoServerProcess::inactiveEmail(), 600, microsoftApiAudience)
            << mint(IdentityRoad::microsoft, DemoServerProcess::inactiveEmail(), 600, microsoftAudience())
            << none << true;
    }

    void tokensTheServerDoesNotAccept()
    {
        QFETCH(IdentityRoad, road);
        QFETCH(QString, accessToken);
        QFETCH(QString, idToken);
        QFETCH(int, alert);
        QFETCH(bool, inactive);

        signInByPassword();
        auto model = newViewModel();
        QVERIFY(model->isUserLoggedIn());
        QSignalSpy alerts(model.get(), &AuthViewModel::sessionAlert);
        if (road == IdentityRoad::microsoft) {
            model->setAccessToken(accessToken);
            model->setIdToken(idToken);
            model->loginWithMicrosoft();
        } else {
            model->googleCredential().id_token = idToken;
            model->googleSignIn();
        }
        QVERIFY(model->isLoadingAnimationPresented());
        QVERIFY(waitUntil([&] { return !model->isLoadingAnimationPresented(); }, 15000));

        // Every refusal of these roads clears the stored user.
        QVERIFY(!Auth::user());
        QCOMPARE(model->isInactive(), inactive);
        const QList<ActiveAlert> expected =
            alert < 0 ? QList<ActiveAlert>{} : QList<ActiveAlert>{ActiveAlert(alert)};
        QCOMPARE(alertsOf(alerts), expected);
        if (alert >= 0) {
            QVERIFY(KeychainViewModel::sharedInstance().showAlert());
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert(alert));
        }
        if (inactive)
            QCOMPARE(model->loginErrorMessage(), QStringLiteral("Inactive user"));
        if (!idToken.isEmpty())
            verifyNotLogged({idToken});
    }

    void aSignInWithoutAnAnswerEnds_data()
    {
        QTest::addColumn<bool>("cancels");
        QTest::addColumn<QString>("logged");
        QTest::newRow("cancelled") << true
                                   << QStringLiteral("Could not acquire token: The sign-in was cancelled.");
        QTest::newRow("timed out") << false
                                   << QStringLiteral("Could not acquire token: The sign-in timed out.");
    }

    void aSignInWithoutAnAnswerEnds()
    {
        QFETCH(bool, cancels);
        QFETCH(QString, logged);

        // The learner closes the browser: nothing comes back.
        m_browser.follows = false;
        auto model = newViewModel(std::chrono::milliseconds(cancels ? 20000 : 300));
        startRoad(*model, IdentityRoad::microsoft);
        QCOMPARE(m_browser.opened, 1);
        QVERIFY(model->identitySignInRunning());
        if (cancels)
            model->cancelIdentitySignIn();
        QVERIFY(waitUntil([&] { return !model->identitySignInRunning(); }, 5000));
        QCOMPARE(model->loggingText(), logged);
        QVERIFY(!model->isSignedIn());
        // A time-out is shown; the learner's own cancel is not.
        QCOMPARE(model->isLoginAlertPresented(), !cancels);

        // An answer that comes after the end finds nobody listening and changes nothing.
        m_browser.follow(m_browser.authorizationUrl);
        QVERIFY(waitUntil([&] { return m_browser.loopbackRefused || m_browser.loopbackAnswered; }, 15000));
        QVERIFY(m_browser.loopbackRefused);
        QVERIFY(!model->isUserLoggedIn());
        QCOMPARE(model->loggingText(), logged);
    }

    void aSecondSignInReplacesTheFirst()
    {
        m_browser.follows = false;
        auto model = newViewModel();
        model->signInWithGoogle();
        const QUrl first = m_browser.authorizationUrl;
        m_browser.follows = true;
        model->signInWithGoogle();
        QVERIFY(waitUntil([&] { return model->isUserLoggedIn(); }, 20000));
        QCOMPARE(m_browser.opened, 2);
        QVERIFY(queryValue(first, QStringLiteral("state")) !=
                queryValue(m_browser.authorizationUrl, QStringLiteral("state")));
    }

    void microsoftClientFromTheSettings_data()
    {
        QTest::addColumn<QString>("authority");
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QString>("logged");
        const QString prefix = QStringLiteral("Unable to initialise the Microsoft sign-in client: ");
        QTest::newRow("not a URL") << "https://exa mple/tenant" << QString()
                                   << "Unable to create authority URL";
        QTest::newRow("empty") << "" << QString() << "Unable to create authority URL";
        QTest::newRow("plain http") << "http://127.0.0.1/tenant" << QString()
                                    << prefix + "the authority must be an HTTPS URL that names the tenant";
        QTest::newRow("no tenant") << "https://127.0.0.1" << QString()
                                   << prefix + "the authority must be an HTTPS URL that names the tenant";
        QTest::newRow("no client id") << QString() << "" << prefix + "no client id is set";
    }

    void microsoftClientFromTheSettings()
    {
        QFETCH(QString, authority);
        QFETCH(QString, clientId);
        QFETCH(QString, logged);
        if (!authority.isNull())
            SettingsStore::standard().setValue(IdentityClientSettings::microsoftAuthorityKey(), authority);
        if (!clientId.isNull())
            SettingsStore::standard().setValue(IdentityClientSettings::microsoftClientIdKey(), clientId);

        auto model = newViewModel();
        QVERIFY(!model->applicationContext());
        QCOMPARE(model->loggingText(), logged);
        // Without a client the road does nothing at all.
        model->signIn();
        QCOMPARE(m_browser.opened, 0);
        QVERIFY(!model->identitySignInRunning());
        QCOMPARE(model->loggingText(), logged);
    }

    void googleRegistrationFromTheSettings()
    {
        SettingsStore::standard().setValue(IdentityClientSettings::googleClientIdKey(),
                                           QStringLiteral("another-app"));
        SettingsStore::standard().setValue(IdentityClientSettings::googleScopesKey(),
                                           QVariantList{QStringLiteral("openid"), QStringLiteral("email")});
        auto model = newViewModel();
        model->signInWithGoogle();
        QVERIFY(waitUntil([&] { return m_browser.providerStatus != 0; }, 15000));
        QCOMPARE(queryValue(m_browser.authorizationUrl, QStringLiteral("client_id")),
                 QStringLiteral("another-app"));
        QCOMPARE(queryValue(m_browser.authorizationUrl, QStringLiteral("scope")),
                 QStringLiteral("openid email"));
        // The provider does not know that client and shows its error page; the sign-in waits until the
        // learner gives up.
        QCOMPARE(m_browser.providerStatus, 400);
        QVERIFY(model->identitySignInRunning());
        model->cancelIdentitySignIn();
        QVERIFY(!model->identitySignInRunning());
        QVERIFY(!model->isUserLoggedIn());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestOAuthSignIn)
#include "tst_OAuthSignIn.moc"
