#include "../auth/ScreenHarness.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/AuthViewModel.h"
#include "auth/BrowserOpener.h"
#include "auth/KeychainViewModel.h"
#include "auth/LoginSubViewState.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

namespace {

// A browser that reads the provider's page itself, as a learner who signs in there would, and takes
// the provider's redirect to the app's loopback address. A page that cannot be reached shows nothing
// more: the learner has nothing to go on, and the app waits for its time-out.
class FollowingBrowser : public BrowserOpener {
public:
    QNetworkAccessManager network;

    bool openUrl(const QUrl &url) override
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *page = network.get(request);
        QObject::connect(page, &QNetworkReply::finished, &network, [this, page] {
            page->deleteLater();
            if (page->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 302)
                return;
            QNetworkReply *loopback =
                network.get(QNetworkRequest(QUrl::fromEncoded(page->rawHeader("Location"))));
            QObject::connect(loopback, &QNetworkReply::finished, loopback, &QObject::deleteLater);
        });
        return true;
    }
};

} // namespace

// The signed-out screens against the real demo server: the learner types and taps on the real QML
// screens, bound to a real sign-in view model.
class TestSignInScreensEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    FollowingBrowser m_browser;
    SharedOverride<BrowserOpener> m_browserOverride{m_browser};
    std::unique_ptr<AuthViewModel> m_viewModel;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ScreenHarness> m_screen;

    // The signed-out root with the password or the partner sign-in.
    bool showSignedOutRoot(bool partner)
    {
        AppState::shared().setIsQuorvexLoginView(partner);
        m_viewModel = std::make_unique<AuthViewModel>();
        m_clock = std::make_unique<ManualClock>();
        m_screen = std::make_unique<ScreenHarness>();
        QString error;
        const bool loaded = m_screen->load(QStringLiteral("AuthView"),
                                           {{"viewModel", QVariant::fromValue<QObject *>(m_viewModel.get())},
                                            {"clock", QVariant::fromValue<QObject *>(m_clock.get())}},
                                           &error);
        if (!loaded)
            qWarning("%s", qPrintable(error));
        return loaded;
    }

    // Taps and waits until the view model has its answer (the waiting overlay has gone).
    bool tapAndWait(const QString &objectName)
    {
        if (!m_screen->click(objectName))
            return false;
        return waitUntil([this] { return !m_viewModel->isLoadingAnimationPresented(); }, 15000);
    }

    QQuickItem *fieldEntry(const QString &field) const
    {
        return m_screen->item(QStringLiteral("entry"), m_screen->item(field));
    }

    LoginSubViewState *partnerForm() const
    {
        return m_screen->item(QStringLiteral("partnerLoginView"))
            ->property("form")
            .value<LoginSubViewState *>();
    }

    // At the partner screen's code step, with a code on its way to `email`.
    bool reachCodeStep(const QString &email)
    {
        return m_screen->type(QStringLiteral("emailEntry"), email) &&
               tapAndWait(QStringLiteral("mainButton")) &&
               waitUntil([this] { return m_screen->isShown(QStringLiteral("codeStep")); }, 5000);
    }

    QStringList routesLogged()
    {
        QStringList routes;
        for (const LoggedRequest &request : m_server.requests())
            routes.append(request.route);
        return routes;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        // The learner's catalogue is in place before the first screen is built, as at the app's start;
        // otherwise the first text a failure looks up would put it in place half-way through a test.
        LocalizationManager::shared();
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        // A test that stopped the server and failed before starting it again leaves it stopped.
        if (!m_server.isRunning())
            QVERIFY2(m_server.restart(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        AppState::shared().setIsBrantholmStandalone(true);
    }

    void cleanup()
    {
        m_screen.reset();
        m_viewModel.reset();
        m_clock.reset();
        AppState::shared().setIsQuorvexLoginView(false);
        m_app.endTest();
        // A sign-in stores the learner's language; the next test starts in English again.
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void signInWithAPassword()
    {
        QVERIFY(showSignedOutRoot(false));
        QVERIFY(m_screen->type(fieldEntry(QStringLiteral("emailField")), DemoServerProcess::demoEmail()));
        QVERIFY(
            m_screen->type(fieldEntry(QStringLiteral("passwordField")), DemoServerProcess::demoPassword()));
        QVERIFY(m_server.clearRequests());
        QVERIFY(tapAndWait(QStringLiteral("loginButton")));

        QVERIFY(m_viewModel->isUserLoggedIn());
        QCOMPARE(Auth::user()->email, DemoServerProcess::demoEmail());
        QVERIFY(Auth::token().has_value());
        const QList<LoggedRequest> log = m_server.requests();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().route, QStringLiteral("login"));
        QVERIFY(log.first().body.contains(QStringLiteral("email=")));
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
    }

    void signInWithAnEmailedCode()
    {
        QVERIFY(showSignedOutRoot(true));
        const QString email = DemoServerProcess::demoEmail();
        QVERIFY(m_server.clearRequests());
        QVERIFY(reachCodeStep(email));
        QCOMPARE(m_screen->text(QStringLiteral("sentToEmail")), email);
        QCOMPARE(m_screen->text(QStringLiteral("seconds")), QStringLiteral("30 ") + qtTrId("sec"));
        const QString firstCode = m_server.loginCode(email);
        QCOMPARE(firstCode.size(), 6);

        // A wrong code: the boxes take the error look, nobody is signed in.
        const QString wrong =
            firstCode == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
        QVERIFY(m_screen->type(QStringLiteral("codeField"), wrong));
        QVERIFY(tapAndWait(QStringLiteral("mainButton")));
        QVERIFY(m_viewModel->isInvalidOTP());
        QVERIFY(m_screen->isShown(QStringLiteral("codeError")));
        QVERIFY(!m_viewModel->isUserLoggedIn());

        // Thirty seconds later the resend row; a resend clears the boxes and the error and says so.
        m_clock->advance(30000);
        QVERIFY(m_screen->isShown(QStringLiteral("resendRow")));
        QVERIFY(tapAndWait(QStringLiteral("resendButton")));
        QVERIFY(waitUntil([&] { return m_screen->isShown(QStringLiteral("newCodeToast")); }, 5000));
        QCOMPARE(m_screen->text(QStringLiteral("toastText")),
                 qtTrId("newCodeSentToast") + QLatin1Char(' ') + email);
        QVERIFY(!m_screen->isShown(QStringLiteral("codeError")));
        QCOMPARE(partnerForm()->otp(), QString());
        // The countdown row fades in; wait until it is on screen.
        QVERIFY(waitUntil([&] { return m_screen->isShown(QStringLiteral("countdownRow")); }, 5000));
        QCOMPARE(m_screen->text(QStringLiteral("seconds")), QStringLiteral("30 ") + qtTrId("sec"));
        const QString code = m_server.loginCode(email);
        QCOMPARE(code.size(), 6);

        QVERIFY(m_screen->type(QStringLiteral("codeField"), code));
        QVERIFY(tapAndWait(QStringLiteral("mainButton")));
        QVERIFY(m_viewModel->isUserLoggedIn());
        QCOMPARE(Auth::user()->email, email);
        QCOMPARE(routesLogged(),
                 (QStringList{"getGeneratedCode", "verifyLoginCode", "getGeneratedCode", "verifyLoginCode"}));
    }

    void resetAPassword()
    {
        QVERIFY(showSignedOutRoot(false));
        QVERIFY(
            m_screen->click(QStringLiteral("label"), m_screen->item(QStringLiteral("forgotPasswordLink"))));
        QQuickItem *page =
            m_screen->item(QStringLiteral("forgotPasswordPage"))->property("item").value<QQuickItem *>();
        QVERIFY(page);
        QVERIFY(m_screen->type(
            m_screen->item(QStringLiteral("entry"), m_screen->item(QStringLiteral("emailField"), page)),
            DemoServerProcess::demoEmail()));
        QVERIFY(m_server.clearRequests());
        QVERIFY(m_screen->click(QStringLiteral("sendButton"), page));
        QVERIFY(waitUntil([&] { return m_viewModel->isForgotPasswordAlertPresented(); }, 15000));

        QVERIFY(KeychainViewModel::sharedInstance().showAlert());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::forgotPassword);
        QCOMPARE(m_viewModel->forgotPasswordSuccessMessage(),
                 QStringLiteral("We have e-mailed your password reset link."));
        const QList<LoggedRequest> log = m_server.requests();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().route, QStringLiteral("forgotPassword"));
        QVERIFY(log.first().body.contains(DemoServerProcess::demoEmail()));
        // The outcome does not close the page; the sent address is cleared.
        QVERIFY(m_screen->item(QStringLiteral("forgotPasswordPage"))->property("item").value<QObject *>());
        QCOMPARE(m_screen->item(QStringLiteral("entry"), m_screen->item(QStringLiteral("emailField"), page))
                     ->property("text")
                     .toString(),
                 QString());
    }

    // Each failure status of the sign-in roads, forced on the demo server, and what the learner sees.
    void failureStatuses_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("status");
        // The server's message in a failure envelope; empty: an HTML error page, as a proxy in front of
        // a failing server sends.
        QTest::addColumn<QString>("message");
        // -1: no root alert.
        QTest::addColumn<int>("alert");
        QTest::addColumn<bool>("inactive");
        QTest::addColumn<bool>("invalidCode");

        const int none = -1;
        const int invalidCredentials = int(ActiveAlert::invalidCredentials);
        const int loginFailed = int(ActiveAlert::loginFailed);
        const QString wrongPassword = QStringLiteral("Invalid email or password");
        const QString inactiveUser = QStringLiteral("INACTIVE");
        const QString page;
        QTest::newRow("password 401")
            << "login" << 401 << wrongPassword << invalidCredentials << false << false;
        QTest::newRow("password 403") << "login" << 403 << inactiveUser << none << true << false;
        QTest::newRow("password 422")
            << "login" << 422 << "The email field is required." << none << false << false;
        QTest::newRow("password 500") << "login" << 500 << page << loginFailed << false << false;
        QTest::newRow("password 502") << "login" << 502 << page << loginFailed << false << false;
        // A failing server that still answers with an envelope is a failure, not "no data" (402).
        const QString down = QStringLiteral("Service temporarily unavailable");
        QTest::newRow("password 500 envelope") << "login" << 500 << down << loginFailed << false << false;
        QTest::newRow("password 503 envelope") << "login" << 503 << down << loginFailed << false << false;
        QTest::newRow("code request 401")
            << "getGeneratedCode" << 401 << wrongPassword << invalidCredentials << false << false;
        QTest::newRow("code request 403")
            << "getGeneratedCode" << 403 << inactiveUser << none << true << false;
        QTest::newRow("code request 503")
            << "getGeneratedCode" << 503 << page << loginFailed << false << false;
        QTest::newRow("code 405") << "verifyLoginCode" << 405 << "INVALID" << none << false << true;
        QTest::newRow("code 403") << "verifyLoginCode" << 403 << inactiveUser << none << true << false;
        QTest::newRow("code 401") << "verifyLoginCode" << 401 << wrongPassword << invalidCredentials << false
                                  << false;
        QTest::newRow("code 500") << "verifyLoginCode" << 500 << page << loginFailed << false << false;
        QTest::newRow("code request 502 envelope")
            << "getGeneratedCode" << 502 << down << loginFailed << false << false;
        QTest::newRow("code 500 envelope")
            << "verifyLoginCode" << 500 << down << loginFailed << false << false;
    }

    void failureStatuses()
    {
        QFETCH(QString, road);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, alert);
        QFETCH(bool, inactive);
        QFETCH(bool, invalidCode);

        const bool partner = road != QLatin1String("login");
        QVERIFY(showSignedOutRoot(partner));
        const QString email = DemoServerProcess::demoEmail();
        if (road == QLatin1String("verifyLoginCode")) {
            QVERIFY(reachCodeStep(email));
            QVERIFY(m_screen->type(QStringLiteral("codeField"), m_server.loginCode(email)));
        }
        DemoFault fault = DemoFault::forcedStatus(road, status);
        if (message.isEmpty()) {
            fault.body = QStringLiteral("html");
        } else {
            fault.body = QStringLiteral("custom");
            fault.customBody = QJsonDocument(QJsonObject{{"success", false}, {"message", message}}).toJson();
            fault.contentType = "application/json";
        }
        QVERIFY(m_server.addFault(fault));
        if (road == QLatin1String("login")) {
            QVERIFY(m_screen->type(fieldEntry(QStringLiteral("emailField")), email));
            QVERIFY(m_screen->type(fieldEntry(QStringLiteral("passwordField")),
                                   DemoServerProcess::demoPassword()));
            QVERIFY(tapAndWait(QStringLiteral("loginButton")));
        } else if (road == QLatin1String("getGeneratedCode")) {
            QVERIFY(m_screen->type(QStringLiteral("emailEntry"), email));
            QVERIFY(tapAndWait(QStringLiteral("mainButton")));
        } else {
            QVERIFY(tapAndWait(QStringLiteral("mainButton")));
        }

        QVERIFY(!m_viewModel->isUserLoggedIn());
        QVERIFY(!Auth::user());
        QVERIFY(!m_viewModel->loginErrorMessage().isEmpty());
        if (status >= 500 && !message.isEmpty())
            QCOMPARE(m_viewModel->loginErrorMessage(), message);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), alert >= 0);
        if (alert >= 0)
            QCOMPARE(int(KeychainViewModel::sharedInstance().activeAlert()), alert);
        QCOMPARE(m_viewModel->isInactive(), inactive);
        QCOMPARE(m_screen->isShown(QStringLiteral("deactivatedBanner")), inactive);
        QCOMPARE(m_viewModel->isInvalidOTP(), invalidCode);
        if (partner) {
            QCOMPARE(m_screen->isShown(QStringLiteral("codeError")), invalidCode);
            // A refused code request leaves the form at the e-mail step.
            QCOMPARE(m_screen->isShown(QStringLiteral("codeStep")), road == QLatin1String("verifyLoginCode"));
        }
    }

    // With the server stopped, each sign-in road shows its failure on the screen, in the learner's
    // language, with nobody signed in and the waiting overlay gone. Once the server is back on its
    // port, the learner closes the alert and the same tap on the same form succeeds.
    void eachRoadFailsVisiblyWhileTheServerIsDownAndWorksOnceItIsBack_data()
    {
        QTest::addColumn<QString>("road");
        // The catalogue key of the failure's text.
        QTest::addColumn<QString>("failure");
        QTest::newRow("password") << "password"
                                  << "noNetwork";
        QTest::newRow("code request") << "code request"
                                      << "noNetwork";
        QTest::newRow("code check") << "code check"
                                    << "noNetwork";
        QTest::newRow("forgot password") << "forgot password"
                                         << "noNetwork";
        // The provider's page is on the stopped server too: the browser shows the learner nothing to
        // sign in with, and the attempt ends at its time-out.
        QTest::newRow("microsoft") << "microsoft"
                                   << "loginFailedMessage";
        QTest::newRow("google") << "google"
                                << "loginFailedMessage";
    }

    void eachRoadFailsVisiblyWhileTheServerIsDownAndWorksOnceItIsBack()
    {
        QFETCH(QString, road);
        QFETCH(QString, failure);
        const QString email = DemoServerProcess::demoEmail();
        const bool identity = road == QLatin1String("microsoft") || road == QLatin1String("google");
        QVERIFY(showSignedOutRoot(road.startsWith(QLatin1String("code"))));

        // The form filled in while the server is up; `tap` sends it, `succeeded` reads the outcome.
        std::function<bool()> tap;
        std::function<bool()> succeeded = [this] { return m_viewModel->isUserLoggedIn(); };
        QQuickItem *forgotPage = nullptr;
        if (road == QLatin1String("password")) {
            QVERIFY(m_screen->type(fieldEntry(QStringLiteral("emailField")), email));
            QVERIFY(m_screen->type(fieldEntry(QStringLiteral("passwordField")),
                                   DemoServerProcess::demoPassword()));
            tap = [this] { return m_screen->click(QStringLiteral("loginButton")); };
        } else if (road == QLatin1String("code request")) {
            QVERIFY(m_screen->type(QStringLiteral("emailEntry"), email));
            tap = [this] { return m_screen->click(QStringLiteral("mainButton")); };
            succeeded = [this] { return m_screen->isShown(QStringLiteral("codeStep")); };
        } else if (road == QLatin1String("code check")) {
            QVERIFY(reachCodeStep(email));
            QVERIFY(m_screen->type(QStringLiteral("codeField"), m_server.loginCode(email)));
            tap = [this] { return m_screen->click(QStringLiteral("mainButton")); };
        } else if (road == QLatin1String("forgot password")) {
            QVERIFY(m_screen->click(QStringLiteral("label"),
                                    m_screen->item(QStringLiteral("forgotPasswordLink"))));
            forgotPage =
                m_screen->item(QStringLiteral("forgotPasswordPage"))->property("item").value<QQuickItem *>();
            QVERIFY(forgotPage);
            QVERIFY(m_screen->type(m_screen->item(QStringLiteral("entry"),
                                                  m_screen->item(QStringLiteral("emailField"), forgotPage)),
                                   email));
            tap = [this, forgotPage] { return m_screen->click(QStringLiteral("sendButton"), forgotPage); };
            succeeded = [this] { return !m_viewModel->forgotPasswordSuccessMessage().isEmpty(); };
        } else {
            const QString button = road == QLatin1String("microsoft") ? QStringLiteral("microsoftButton")
                                                                      : QStringLiteral("googleButton");
            tap = [this, button] { return m_screen->click(button); };
        }

        m_server.stop();
        if (identity)
            m_viewModel->setIdentitySignInTimeout(std::chrono::milliseconds(500));
        QVERIFY(tap());
        if (forgotPage) {
            QVERIFY(waitUntil([&] { return m_viewModel->isForgotPasswordAlertPresented(); }, 30000));
            QVERIFY(m_viewModel->forgetPasswordAPIFailed());
            QCOMPARE(m_viewModel->forgotPasswordFailureMessage(), qtTrId(qPrintable(failure)));
            // The root's alert shows the page's outcome.
            QVERIFY(KeychainViewModel::sharedInstance().showAlert());
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::forgotPassword);
        } else {
            QVERIFY(waitUntil([&] { return m_screen->isShown(QStringLiteral("errorAlert")); }, 30000));
            QCOMPARE(
                m_screen->text(QStringLiteral("alertMessage"), m_screen->item(QStringLiteral("errorAlert"))),
                qtTrId(qPrintable(failure)));
        }
        QVERIFY(qtTrId(qPrintable(failure)) != failure);
        QVERIFY(!m_viewModel->isLoadingAnimationPresented());
        QVERIFY(!m_viewModel->isUserLoggedIn());
        QVERIFY(!Auth::user());
        QVERIFY(!succeeded());

        QString error;
        QVERIFY2(m_server.restart(&error), qPrintable(error));
        if (forgotPage) {
            // The root alert's button.
            KeychainViewModel::sharedInstance().setShowAlert(false);
        } else {
            QVERIFY(
                m_screen->click(QStringLiteral("alertButton"), m_screen->item(QStringLiteral("errorAlert"))));
            QVERIFY(!m_screen->isShown(QStringLiteral("errorAlert")));
        }
        if (identity)
            m_viewModel->setIdentitySignInTimeout(std::chrono::seconds(20));
        QVERIFY(tap());
        QVERIFY(waitUntil([&] { return succeeded(); }, 30000));
        QVERIFY(!m_screen->isShown(QStringLiteral("errorAlert")));
        QVERIFY(!m_viewModel->isLoadingAnimationPresented());
        if (!forgotPage && road != QLatin1String("code request"))
            QVERIFY(Auth::user());
    }
};

VELMORA_TEST_MAIN(TestSignInScreensEndToEnd)
#include "tst_SignInScreensEndToEnd.moc"
