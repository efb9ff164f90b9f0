#include "AuthMetaTypes.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "TestMetaTypes.h"
#include "TestTokens.h"

#include "api/AppSettings.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "auth/PartnerAccountItem.h"
#include "base/Analytics.h"
#include "base/AppGroupStore.h"
#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QtTest>

#include <QTemporaryDir>

namespace {

} // namespace

// Every road into and out of a session, through the view model against the demo server.
class TestAuthEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QTemporaryDir m_shareFolder;
    CountingRebuilder m_rebuilder;
    Analytics m_analytics;

    SharedOverride<RootRebuilder> m_rebuilderOverride{m_rebuilder};
    SharedOverride<Analytics> m_analyticsOverride{m_analytics};

    std::unique_ptr<AuthViewModel> newViewModel()
    {
        auto model = std::make_unique<AuthViewModel>();
        model->setAppGroupRoot(m_shareFolder.path());
        return model;
    }

    // Signs in by password and waits for the outcome.
    bool signIn(AuthViewModel &model, const QString &email, const QString &password)
    {
        model.credential().email = email;
        model.credential().password = password;
        model.login();
        return waitUntil([&] { return !model.isLoadingAnimationPresented(); }, 15000);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QVERIFY(m_shareFolder.isValid());
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        AppSettings::shared().setToken(QString());
        m_rebuilder.rebuilds = 0;
        m_analytics.clear();
        KeychainViewModel::sharedInstance().setShowAlert(false);
    }

    void cleanup() { m_app.endTest(); }

    void passwordSignIn_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("inactive");
        QTest::addColumn<QList<ActiveAlert>>("alerts");

        QTest::newRow("success") << DemoServerProcess::demoEmail() << DemoServerProcess::demoPassword()
                                 << true << "" << false << QList<ActiveAlert>{};
        QTest::newRow("wrong password")
            << DemoServerProcess::demoEmail() << "not-the-password" << false << "Invalid email or password"
            << false << QList<ActiveAlert>{ActiveAlert::invalidCredentials};
        QTest::newRow("inactive user")
            << DemoServerProcess::inactiveEmail() << DemoServerProcess::demoPassword() << false
            << "Inactive user" << true << QList<ActiveAlert>{};
    }

    void passwordSignIn()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, signedIn);
        QFETCH(QString, message);
        QFETCH(bool, inactive);
        QFETCH(QList<ActiveAlert>, alerts);

        auto model = newViewModel();
        QSignalSpy alertSpy(model.get(), &AuthViewModel::sessionAlert);
        QSignalSpy didLogin(model.get(), &AuthViewModel::didLogin);
        const bool loginChanged = AppState::shared().loginChanged();
        QVERIFY(signIn(*model, email, password));

        QCOMPARE(model->isUserLoggedIn(), signedIn);
        QCOMPARE(Auth::user().has_value(), signedIn);
        QCOMPARE(model->isInactive(), inactive);
        if (!message.isEmpty())
            QCOMPARE(model->loginErrorMessage(), message);
        QList<ActiveAlert> raised;
        for (const auto &arguments : alertSpy)
            raised.append(arguments.at(0).value<ActiveAlert>());
        QCOMPARE(raised, alerts);
        if (!alerts.isEmpty()) {
            QVERIFY(KeychainViewModel::sharedInstance().showAlert());
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), alerts.last());
        }
        if (signedIn) {
            QCOMPARE(didLogin.count(), 1);
            QCOMPARE(AppState::shared().loginChanged(), !loginChanged);
            QVERIFY(!m_app.secrets().value(SecureStore::bearerTokenAccount()).value_or(QString()).isEmpty());
            QCOMPARE(SettingsStore::standard().value(StoredKeys::currentLanguage()).toString(),
                     QStringLiteral("en"));
            QCOMPARE(SettingsStore::standard().value(StoredKeys::baseUrl()).toString(),
                     QStringLiteral("https://learn.fjordline.example"));
            QCOMPARE(SettingsStore::standard().value(StoredKeys::lastRefreshDate()).metaType().id(),
                     int(QMetaType::QDateTime));
        }
    }

    void anAddressThatIsNotOneIsRefusedWithoutARequest()
    {
        auto model = newViewModel();
        QVERIFY(m_server.clearRequests());
        model->credential().email = QStringLiteral("ana.lindqvist@fjordline");
        model->credential().password = DemoServerProcess::demoPassword();
        model->login();
        QVERIFY(model->isLoginAlertPresented());
        QVERIFY(!model->isLoadingAnimationPresented());
        QCOMPARE(model->loginErrorMessage(), qtTrId("invalidEmailOrPassword"));
        QVERIFY(m_server.requests().isEmpty());
    }

    void emailCodeSignIn()
    {
        auto model = newViewModel();
        const QString email = DemoServerProcess::demoEmail();
        model->otpCredential().email = email;
        QList<bool> answers;
        model->generateLoginCode(false, [&](bool sent) { answers.append(sent); });
        QCOMPARE(answers, QList<bool>{false});
        QTRY_COMPARE_WITH_TIMEOUT(answers, (QList<bool>{false, true}), 15000);
        QVERIFY(model->isOtpSentSuccessfully());
        QVERIFY(!model->isOtpResentSuccessfully());
        const QString firstCode = m_server.loginCode(email);
        QCOMPARE(firstCode.size(), 6);

        // A resend replaces the code.
        answers.clear();
        model->generateLoginCode(true, [&](bool sent) { answers.append(sent); });
        QTRY_COMPARE_WITH_TIMEOUT(answers, (QList<bool>{false, true}), 15000);
        QVERIFY(model->isOtpResentSuccessfully());
        const QString code = m_server.loginCode(email);
        QCOMPARE(code.size(), 6);

        // A wrong code.
        const QString wrong =
            code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
        model->verifyOTP(wrong, email);
        QVERIFY(waitUntil([&] { return !model->isLoadingAnimationPresented(); }, 15000));
        QVERIFY(model->isInvalidOTP());
        QCOMPARE(model->loginErrorMessage(), QStringLiteral("Invalid or expired code"));
        QVERIFY(!model->isUserLoggedIn());

        model->verifyOTP(code, email);
        QVERIFY(waitUntil([&] { return model->isUserLoggedIn(); }, 15000));
        QCOMPARE(Auth::user()->email, email);
        // A code signs in once.
        QVERIFY(m_server.loginCode(email).isEmpty());
    }

    void codeRequestForAnInactiveAccount()
    {
        auto model = newViewModel();
        model->otpCredential().email = DemoServerProcess::inactiveEmail();
        QList<bool> answers;
        model->generateLoginCode(false, [&](bool sent) { answers.append(sent); });
        QVERIFY(waitUntil([&] { return !model->isLoadingAnimationPresented(); }, 15000));
        QCOMPARE(answers, QList<bool>{false});
        QVERIFY(model->isInactive());
        QVERIFY(!model->isOtpSentSuccessfully());
    }

    void forgotPassword_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("successText");
        QTest::addColumn<QString>("failureText");
        QTest::addColumn<QString>("emailAfter");

        QTest::newRow("known address")
            << DemoServerProcess::demoEmail() << false << "We have e-mailed your password reset link."
            << ""
            << "";
        QTest::newRow("unknown address")
            << "nobody@fjordline.example" << false << "We can't find a user with that e-mail address."
            << ""
            << "nobody@fjordline.example";
        QTest::newRow("not an address") << "nobody at fjordline" << true << ""
                                        << qtTrId("invalidEmailOrPassword") << "nobody at fjordline";
    }

    void forgotPassword()
    {
        QFETCH(QString, email);
        QFETCH(bool, failed);
        QFETCH(QString, successText);
        QFETCH(QString, failureText);
        QFETCH(QString, emailAfter);

        auto model = newViewModel();
        QSignalSpy alertSpy(model.get(), &AuthViewModel::sessionAlert);
        model->forgotPasswordCredential().email = email;
        model->forgotPassword();
        QVERIFY(waitUntil([&] { return model->isForgotPasswordAlertPresented(); }, 15000));
        QVERIFY(!model->isLoadingAnimationPresented());
        QCOMPARE(model->forgetPasswordAPIFailed(), failed);
        QCOMPARE(model->forgotPasswordSuccessMessage(), successText);
        QCOMPARE(model->forgotPasswordFailureMessage(), failureText);
        QCOMPARE(model->forgotPasswordCredential().email, emailAfter);
        QCOMPARE(alertSpy.count(), 1);
        QCOMPARE(alertSpy.first().at(0).value<ActiveAlert>(), ActiveAlert::forgotPassword);
    }

    void partnerHandOffStatusTable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("failureCalled");
        QTest::addColumn<bool>("loggedInAfter");
        QTest::addColumn<QList<ActiveAlert>>("alerts");

        QTest::newRow("403") << 403 << false << false << QList<ActiveAlert>{ActiveAlert::loginFailed};
        QTest::newRow("404") << 404 << false << false << QList<ActiveAlert>{ActiveAlert::loginFailed};
        QTest::newRow("500") << 500 << true << false
                             << QList<ActiveAlert>{ActiveAlert::loginFailed, ActiveAlert::loginFailed};
        QTest::newRow("503") << 503 << true << false
                             << QList<ActiveAlert>{ActiveAlert::loginFailed, ActiveAlert::loginFailed};
    }

    void partnerHandOffStatusTable()
    {
        QFETCH(int, status);
        QFETCH(bool, failureCalled);
        QFETCH(bool, loggedInAfter);
        QFETCH(QList<ActiveAlert>, alerts);

        auto model = newViewModel();
        QVERIFY(signIn(*model, DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword()));
        AppSettings::shared().setToken(m_server.signIn());
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("quorvexLogin"), status)));
        QSignalSpy alertSpy(model.get(), &AuthViewModel::sessionAlert);
        QSignalSpy reloads(model.get(), &AuthViewModel::didReload);
        int failures = 0;
        model->quorvexLogin([] {}, [&] { ++failures; });
        QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, 15000);
        QCOMPARE(failures, failureCalled ? 1 : 0);
        QCOMPARE(model->isUserLoggedIn(), loggedInAfter);
        QVERIFY(!model->loadedForProfile());
        QVERIFY(model->isLoginAlertPresented());
        QVERIFY(!Auth::user());
        QList<ActiveAlert> raised;
        for (const auto &arguments : alertSpy)
            raised.append(arguments.at(0).value<ActiveAlert>());
        QCOMPARE(raised, alerts);
    }

    void forgotPasswordFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("userKept");
        QTest::addColumn<bool>("failureShown");
        QTest::addColumn<ActiveAlert>("alert");

        QTest::newRow("402") << 402 << false << false << ActiveAlert::userNotAuthorized;
        QTest::newRow("401") << 401 << false << true << ActiveAlert::forgotPassword;
        QTest::newRow("500") << 500 << true << true << ActiveAlert::forgotPassword;
    }

    void forgotPasswordFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, userKept);
        QFETCH(bool, failureShown);
        QFETCH(ActiveAlert, alert);

        auto model = newViewModel();
        QVERIFY(signIn(*model, DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword()));
        // The refresh after a 401 is refused too, so the 401 reaches the view model.
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("refreshToken"), 401)));
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("forgotPassword"), status)));
        QSignalSpy alertSpy(model.get(), &AuthViewModel::sessionAlert);
        model->forgotPasswordCredential().email = DemoServerProcess::demoEmail();
        model->forgotPassword();
        QTRY_COMPARE_WITH_TIMEOUT(alertSpy.count(), 1, 15000);
        QCOMPARE(alertSpy.first().at(0).value<ActiveAlert>(), alert);
        QVERIFY(!model->isLoadingAnimationPresented());
        QCOMPARE(Auth::user().has_value(), userKept);
        QCOMPARE(model->forgetPasswordAPIFailed(), failureShown);
        QCOMPARE(model->isForgotPasswordAlertPresented(), failureShown);
        QCOMPARE(model->forgotPasswordFailureMessage().isEmpty(), !failureShown);
    }

    void signOutLeavesNoTokenAndThePartnerItemAsItWas()
    {
        const QString partnerText = QStringLiteral(R"({"SharedData_localhost":[]})");
        PartnerAccountItem::write(partnerText, {}, &m_app.secrets());
        auto model = newViewModel();
        QVERIFY(signIn(*model, DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword()));
        QVERIFY(model->isUserLoggedIn());
        m_app.secrets().setValue(SecureStore::videoTokenAccount(), QStringLiteral("vimeo-secret"));
        SettingsStore::standard().setValue(StoredKeys::searchHistory(), QStringList{"safety"});
        AppSettings::shared().setToken(QStringLiteral("partner-token"));

        model->StandaloneLogout();
        QVERIFY(waitUntil([&] { return !model->isUserLoggedIn(); }, 15000));
        QVERIFY(!model->isLoadingAnimationPresented());
        QVERIFY(!Auth::user());
        for (const QString &account : SecureStore::ownAccounts())
            QVERIFY2(!m_app.secrets().value(account), qPrintable(account));
        QVERIFY(AppSettings::shared().getToken().isEmpty());
        QVERIFY(!SettingsStore::standard().value(Auth::userKey()).isValid());
        QCOMPARE(SettingsStore::standard().value(StoredKeys::backToUnitListing()), QVariant(true));
        QVERIFY(!SettingsStore::standard().value(StoredKeys::searchHistory()).isValid());
        QCOMPARE(SettingsStore::standard().value(StoredKeys::currentLanguage()).toString(),
                 QStringLiteral("en"));
        QCOMPARE(m_rebuilder.rebuilds, 1);
        QCOMPARE(m_app.secrets().keyring()->item(PartnerAccountItem::serviceName(),
                                                 PartnerAccountItem::accountName()),
                 std::optional<QByteArray>(partnerText.toUtf8()));
    }

    void forcedSignOutAfterA401ThatSurvivesTheRefresh()
    {
        auto model = newViewModel();
        QVERIFY(signIn(*model, DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword()));
        QVERIFY(model->isUserLoggedIn());
        // The token expires and the session behind it is refused on refresh.
        QVERIFY(m_server.expireTokens() > 0);
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("refreshToken"), 401)));

        model->StandaloneLogout();
        QVERIFY(waitUntil([&] { return model->logoutFailedToast(); }, 15000));
        QVERIFY(!model->isLoadingAnimationPresented());
        // The refused call still ends the session here.
        QVERIFY(!Auth::user());
        QVERIFY(!model->isUserLoggedIn());
        QVERIFY(!m_app.secrets().value(SecureStore::bearerTokenAccount()));
        QCOMPARE(m_rebuilder.rebuilds, 1);

        QSignalSpy alertSpy(model.get(), &AuthViewModel::sessionAlert);
        model->logoutFunctionAlert();
        QVERIFY(alertSpy.isEmpty());
        QTRY_COMPARE(alertSpy.count(), 1);
        QCOMPARE(alertSpy.first().at(0).value<ActiveAlert>(), ActiveAlert::userNotAuthorized);
        model->logoutFunction();
        QVERIFY(!model->isUserLoggedIn());
        QCOMPARE(m_rebuilder.rebuilds, 2);
    }

    // Whatever the logout call meets, the local session ends and the learner is told that the server
    // will end its own.
    void signOutEndsTheLocalSessionWhenTheServerFails_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::newRow("500") << DemoFault::forcedStatus(QStringLiteral("logout"), 500);
        QTest::newRow("unreachable") << DemoFault::droppedConnection(QStringLiteral("logout"));
    }

    void signOutEndsTheLocalSessionWhenTheServerFails()
    {
        QFETCH(DemoFault, fault);
        const QString partnerText = QStringLiteral(R"({"SharedData_localhost":[]})");
        PartnerAccountItem::write(partnerText, {}, &m_app.secrets());
        auto model = newViewModel();
        QVERIFY(signIn(*model, DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword()));
        QVERIFY(model->isUserLoggedIn());
        m_app.secrets().setValue(SecureStore::videoTokenAccount(), QStringLiteral("vimeo-secret"));
        m_app.secrets().setValue(SecureStore::linkedInTokenAccount(), QStringLiteral("linkedin-secret"));
        AppSettings::shared().setToken(QStringLiteral("partner-token"));
        QVERIFY(m_server.addFault(fault));

        model->StandaloneLogout();
        QVERIFY(waitUntil([&] { return !model->isUserLoggedIn(); }, 30000));
        QVERIFY(model->logoutFailedToast());
        QVERIFY(!model->isLoadingAnimationPresented());
        QVERIFY(!Auth::user());
        QVERIFY(!SettingsStore::standard().value(Auth::userKey()).isValid());
        for (const QString &account : SecureStore::ownAccounts())
            QVERIFY2(!m_app.secrets().value(account), qPrintable(account));
        QVERIFY(AppSettings::shared().getToken().isEmpty());
        QCOMPARE(m_rebuilder.rebuilds, 1);
        QVERIFY(KeychainViewModel::sharedInstance().showAlert());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::signedOutLocally);
        QCOMPARE(m_app.secrets().keyring()->item(PartnerAccountItem::serviceName(),
                                                 PartnerAccountItem::accountName()),
                 std::optional<QByteArray>(partnerText.toUtf8()));
    }

    // A sign-in that gets no answer ends loading and shows the login alert with the no-connection
    // text, on every road.
    void signInWithoutAnAnswer_data()
    {
        using Attempt = std::function<void(AuthViewModel &)>;
        QTest::addColumn<QString>("route");
        QTest::addColumn<Attempt>("attempt");
        QTest::newRow("password") << QStringLiteral("login") << Attempt([](AuthViewModel &model) {
            model.credential().email = DemoServerProcess::demoEmail();
            model.credential().password = DemoServerProcess::demoPassword();
            model.login();
        });
        QTest::newRow("code request")
            << QStringLiteral("getGeneratedCode") << Attempt([](AuthViewModel &model) {
                   model.otpCredential().email = DemoServerProcess::demoEmail();
                   model.generateLoginCode(false, {});
               });
        QTest::newRow("code check") << QStringLiteral("verifyLoginCode") << Attempt([](AuthViewModel &model) {
            model.verifyOTP(QStringLiteral("123456"), DemoServerProcess::demoEmail());
        });
        QTest::newRow("microsoft") << QStringLiteral("loginWithMicrosoft")
                                   << Attempt([](AuthViewModel &model) { model.loginWithMicrosoft(); });
        QTest::newRow("google") << QStringLiteral("googleSignIn")
                                << Attempt([](AuthViewModel &model) { model.googleSignIn(); });
    }

    void signInWithoutAnAnswer()
    {
        QFETCH(QString, route);
        QFETCH(std::function<void(AuthViewModel &)>, attempt);
        auto model = newViewModel();
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(route)));
        attempt(*model);
        QVERIFY(waitUntil([&] { return model->isLoginAlertPresented(); }, 30000));
        QVERIFY(!model->isLoadingAnimationPresented());
        QCOMPARE(model->loginErrorMessage(), qtTrId("noNetwork"));
        QVERIFY(!model->isUserLoggedIn());
    }

    void forgotPasswordWithoutAnAnswer()
    {
        auto model = newViewModel();
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(QStringLiteral("forgotPassword"))));
        model->forgotPasswordCredential().email = DemoServerProcess::demoEmail();
        model->forgotPassword();
        QVERIFY(waitUntil([&] { return model->isForgotPasswordAlertPresented(); }, 30000));
        QVERIFY(!model->isLoadingAnimationPresented());
        QVERIFY(model->forgetPasswordAPIFailed());
        QCOMPARE(model->forgotPasswordFailureMessage(), qtTrId("noNetwork"));
    }

    void partnerHandOffKeepsExactlyThePartnerToken()
    {
        // Another account is signed in; the hand-off must not validate with its token.
        auto model = newViewModel();
        QVERIFY(signIn(*model, QStringLiteral("ravi.menon@fjordline.example"),
                       DemoServerProcess::demoPassword()));
        const QString partnerToken = m_server.signIn();
        QVERIFY(!partnerToken.isEmpty());
        AppSettings::shared().setHost(QStringLiteral("https://localhost:%1/").arg(m_server.port()));
        AppSettings::shared().setToken(partnerToken);

        int successes = 0;
        int failures = 0;
        QSignalSpy reloads(model.get(), &AuthViewModel::didReload);
        model->quorvexLogin([&] { ++successes; }, [&] { ++failures; });
        QTRY_COMPARE_WITH_TIMEOUT(successes, 1, 15000);
        QCOMPARE(failures, 0);
        QCOMPARE(reloads.count(), 1);
        QCOMPARE(Auth::user()->email, DemoServerProcess::demoEmail());
        QCOMPARE(Auth::user()->token, std::optional<QString>(partnerToken));
        QVERIFY(model->isUserLoggedIn());
        QVERIFY(model->loadedForProfile());
        AppGroupStore suite(AppGroupStore::partnerEdition(), m_shareFolder.path());
        QCOMPARE(suite.value(StoredKeys::sharedBaseURL()),
                 std::optional<QString>(QStringLiteral("localhost:%1").arg(m_server.port())));
        AppSettings::shared().setHost(std::nullopt);
    }

    void partnerHandOffWithARefusedToken()
    {
        auto model = newViewModel();
        const QDateTime expiry = QDateTime(QDate(2031, 5, 4), QTime(3, 2, 1), Qt::UTC);
        AppSettings::shared().setToken(tokenExpiringAt(expiry.toSecsSinceEpoch()));
        QSignalSpy alertSpy(model.get(), &AuthViewModel::sessionAlert);
        int failures = 0;
        model->quorvexLogin([] {}, [&] { ++failures; });
        QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 15000);
        QVERIFY(!Auth::user());
        QCOMPARE(alertSpy.count(), 1);
        QCOMPARE(alertSpy.first().at(0).value<ActiveAlert>(), ActiveAlert::userNotAuthorized);
        QCOMPARE(m_analytics.events().size(), 1);
        const Analytics::Event event = m_analytics.events().first();
        QCOMPARE(event.name, QStringLiteral("UN_AUTH_iOS"));
        QCOMPARE(event.parameters.value("EXPIRY_DATE_ON").toString(),
                 QStringLiteral("2031-05-04 03:02:01 +0000"));
        QCOMPARE(event.parameters.value("API").toString(), QStringLiteral("LAST_COURSE"));
    }

    void partnerHandOffWithoutAnAnswerKeepsTheSession()
    {
        auto model = newViewModel();
        QVERIFY(signIn(*model, DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword()));
        AppSettings::shared().setToken(m_server.signIn());
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(QStringLiteral("quorvexLogin"))));
        QSignalSpy reloads(model.get(), &AuthViewModel::didReload);
        QSignalSpy alerts(model.get(), &AuthViewModel::sessionAlert);
        int calls = 0;
        model->quorvexLogin([&] { ++calls; }, [&] { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, 30000);
        QCOMPARE(calls, 0);
        QVERIFY(Auth::user());
        QVERIFY(model->isUserLoggedIn());
        QVERIFY(model->isLoginAlertPresented());
        QCOMPARE(model->loginErrorMessage(), qtTrId("noNetwork"));
        // Told on whatever screen is up, not only on the sign-in screen's alert.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(0).value<ActiveAlert>(), ActiveAlert::loginFailed);
    }

    // Last of all, as it stops the server: pressing Login twice shows the alert both times.
    void passwordSignInAgainstAStoppedServer()
    {
        auto model = newViewModel();
        m_server.stop();
        for (int attempt = 0; attempt < 2; ++attempt) {
            model->credential().email = DemoServerProcess::demoEmail();
            model->credential().password = DemoServerProcess::demoPassword();
            model->login();
            QVERIFY(waitUntil([&] { return !model->isLoadingAnimationPresented(); }, 30000));
            QVERIFY(model->isLoginAlertPresented());
            QCOMPARE(model->loginErrorMessage(), qtTrId("noNetwork"));
        }
        QVERIFY(!model->isUserLoggedIn());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestAuthEndToEnd)
#include "tst_AuthEndToEnd.moc"
