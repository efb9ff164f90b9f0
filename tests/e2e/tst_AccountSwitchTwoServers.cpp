#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "api/ServiceCalls.h"
#include "app/ContentViewModel.h"
#include "app/HandedOverAccounts.h"
#include "app/ProcessOptions.h"
#include "app/PushIntake.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "auth/PartnerAccountItem.h"
#include "auth/QuorvexLoginViewModel.h"
#include "auth/SwitchAccountViewModel.h"
#include "auth/UserLogout.h"
#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "kit/TlsTrust.h"
#include "state/AppState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The partner's accounts as the sign-in screens' list holds them.
struct ListedAccounts : HandedOverAccounts {
    KeychainViewModel *keychain = nullptr;
    QList<Account> accounts() const override
    {
        QList<Account> list;
        for (const KeychainData &data : keychain->keychainData())
            list.append({data.baseUrl, data.token});
        return list;
    }
};

const QString raviEmail = QStringLiteral("ravi.menon@fjordline.example");

int count(const QList<LoggedRequest> &log, const QString &route)
{
    int n = 0;
    for (const LoggedRequest &request : log)
        n += request.route == route ? 1 : 0;
    return n;
}

} // namespace

// Two platform servers: Ana's on 127.0.0.1, Ravi's on "localhost" at another port. Switching to
// Ravi's handed-over account, whichever way, takes the partner token and every later call to Ravi's
// server only; a refused switch leaves Ana signed in against hers; a restart keeps talking to the
// server of the account chosen.
class tst_AccountSwitchTwoServers : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_first = m_app.server;
    DemoServerProcess m_second;
    QTemporaryDir m_shareFolder;
    CountingRebuilder m_rebuilder;
    SharedOverride<RootRebuilder> m_rebuilderOverride{m_rebuilder};
    std::unique_ptr<AppSettings> m_partnerSettings;
    std::unique_ptr<SharedOverride<AppSettings>> m_sharedSettings;
    std::unique_ptr<KeychainViewModel> m_keychain;
    std::unique_ptr<AuthViewModel> m_auth;

    QString firstServer() const { return QStringLiteral("127.0.0.1:%1").arg(m_first.port()); }
    QString secondServer() const { return QStringLiteral("localhost:%1").arg(m_second.port()); }
    QString secondBaseUrl() const { return QStringLiteral("https://%1/").arg(secondServer()); }

    static QJsonObject record(const QString &email, const QString &baseUrl, const QString &token)
    {
        return {{"userData", QJsonObject{{"email", email}}}, {"baseUrl", baseUrl}, {"accessToken", token}};
    }

    // The partner hands over Ana's account on the first server and Ravi's on the second.
    void handOver(const QString &anaToken, const QString &raviToken)
    {
        const QJsonObject item{
            {KeychainViewModel::entryKeyPrefix() + firstServer(),
             QJsonArray{record(DemoServerProcess::demoEmail(),
                               QStringLiteral("https://%1/").arg(firstServer()), anaToken)}},
            {KeychainViewModel::entryKeyPrefix() + secondServer(),
             QJsonArray{record(raviEmail, secondBaseUrl(), raviToken)}}};
        PartnerAccountItem::write(QString::fromUtf8(QJsonDocument(item).toJson()), {}, &m_app.secrets());
        m_keychain->getValueFromKeychain({});
        QCOMPARE(m_keychain->emails(), (QStringList{DemoServerProcess::demoEmail(), raviEmail}));
    }

    bool signInAsAnaOnTheFirstServer()
    {
        m_auth->credential().email = DemoServerProcess::demoEmail();
        m_auth->credential().password = DemoServerProcess::demoPassword();
        m_auth->login();
        return waitUntil([&] { return !m_auth->isLoadingAnimationPresented(); }, 15000) &&
               m_auth->isUserLoggedIn() && Auth::sessionServer() == std::optional<QString>(firstServer());
    }

    bool clearLogs() { return m_first.clearRequests() && m_second.clearRequests(); }

    // A refused switch sent the account's validation to its server and nothing else.
    void verifyOnlyTheValidationReachedTheSecondServer()
    {
        const QList<LoggedRequest> second = m_second.requests();
        QVERIFY(!second.isEmpty());
        for (const LoggedRequest &request : second)
            QCOMPARE(request.route, QStringLiteral("quorvexLogin"));
    }

    // One later call of the signed-in host; true when the server it reached accepted its token.
    bool laterCallAccepted()
    {
        std::optional<bool> accepted;
        Service::urlResult<UserLogout>(
            API::permissions(), false,
            [&accepted](Result<UserLogout, ServiceError> result, std::optional<int> status) {
                accepted = result.isSuccess() || status == 402;
            },
            ReplyKind::acknowledgement);
        return waitUntil([&] { return accepted.has_value(); }, 15000) && *accepted;
    }

    // The switch to Ravi went to his server: the validation and the later call, and nothing to Ana's.
    void verifyTalkingToTheSecondServer()
    {
        QCOMPARE(Auth::user()->email, raviEmail);
        QCOMPARE(ApiEndpoint::shared().authority(), secondServer());
        QCOMPARE(Auth::sessionServer(), std::optional<QString>(secondServer()));
        QVERIFY(laterCallAccepted());
        const QList<LoggedRequest> second = m_second.requests();
        QCOMPARE(count(second, QStringLiteral("quorvexLogin")), 1);
        QCOMPARE(count(second, QStringLiteral("permissions")), 1);
        for (const LoggedRequest &request : second)
            QVERIFY(request.hasHeader(QStringLiteral("Authorization")));
        QCOMPARE(m_first.requests().size(), 0);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QVERIFY(m_shareFolder.isValid());
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY2(m_second.start(&error), qPrintable(error));
        QVERIFY2(TlsTrust::addCaCertificatesFromFile(m_second.caFile(), &error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY2(m_second.reset(&error), qPrintable(error));
        ApiEndpoint::shared().moveTo(m_first.host(), m_first.port());
        // The partner edition, shared for each test.
        m_partnerSettings = std::make_unique<AppSettings>(AppType::quorvex);
        m_sharedSettings = std::make_unique<SharedOverride<AppSettings>>(*m_partnerSettings);
        AppSettings::shared().setToken(QString());
        AppSettings::shared().setHost(std::nullopt);
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_rebuilder.rebuilds = 0;
        m_keychain = std::make_unique<KeychainViewModel>();
        m_auth = std::make_unique<AuthViewModel>();
        m_auth->setAppGroupRoot(m_shareFolder.path());
    }

    void cleanup()
    {
        m_auth.reset();
        m_keychain.reset();
        AppSettings::shared().setHost(std::nullopt);
        m_sharedSettings.reset();
        ApiEndpoint::shared().moveTo(m_first.host(), m_first.port());
        m_app.endTest();
    }

    void theAccountCardSwitchesToTheChosenAccountsServer()
    {
        QVERIFY(signInAsAnaOnTheFirstServer());
        handOver(*Auth::token(), m_second.signIn(raviEmail));
        SwitchAccountViewModel card;
        card.setKeychain(m_keychain.get());
        card.setAuthViewModel(m_auth.get());
        card.setProfiletype(ProfileKinds::ProfileType::switchUser);
        card.setDisplayUserPopUp(0);
        QVERIFY(clearLogs());

        card.selectAccount(1);
        QTRY_COMPARE_WITH_TIMEOUT(card.displayUserPopUp(), -1, 15000);
        verifyTalkingToTheSecondServer();
        QCOMPARE(AppSettings::shared().host(), std::optional<QString>(secondBaseUrl().chopped(1)));

        // A restart: the object graph goes and comes back; the endpoint starts on the first server, as
        // a fresh process would from its defaults, and start-up puts it back on the session's server.
        m_auth.reset();
        ApiEndpoint::shared().moveTo(m_first.host(), m_first.port());
        SettingsStore::standard().reload();
        QString error;
        QVERIFY2(ProcessOptions{}.apply(&error), qPrintable(error));
        ContentViewModel root;
        QVERIFY(root.authViewModel()->isUserLoggedIn());
        QVERIFY(clearLogs());
        QCOMPARE(ApiEndpoint::shared().authority(), secondServer());
        QVERIFY(laterCallAccepted());
        QCOMPARE(count(m_second.requests(), QStringLiteral("permissions")), 1);
        QCOMPARE(m_first.requests().size(), 0);
    }

    void theEntryScreenSignsInAtTheNamedAccountsServer()
    {
        handOver(m_first.signIn(), m_second.signIn(raviEmail));
        QVERIFY(m_keychain->openFromPartner({QUrl(QStringLiteral("quorvexlink://open?account=") +
                                                  KeychainViewModel::entryKeyPrefix() + secondServer())}));
        QVERIFY(clearLogs());
        QuorvexLoginViewModel entry;
        entry.setKeychain(m_keychain.get());
        entry.setViewModel(m_auth.get());
        entry.appear();
        QVERIFY(waitUntil([&] { return m_auth->isUserLoggedIn(); }, 15000));
        verifyTalkingToTheSecondServer();
    }

    void aPushSwitchesToItsAccountsServerBeforeRouting()
    {
        QVERIFY(signInAsAnaOnTheFirstServer());
        handOver(*Auth::token(), m_second.signIn(raviEmail));
        ListedAccounts accounts;
        accounts.keychain = m_keychain.get();
        SharedOverride<HandedOverAccounts> accountsOverride(accounts);
        PushIntake intake;
        QVERIFY(clearLogs());

        intake.parsePayload(QStringLiteral(R"({"notification_type": "learning_path_assigned",
            "learning_path_id": "5", "domain": "%1"})")
                                .arg(secondServer())
                                .toUtf8());
        QTRY_COMPARE_WITH_TIMEOUT(m_rebuilder.rebuilds, 1, 15000);
        verifyTalkingToTheSecondServer();
    }

    void aRefusedSwitchStaysWithTheFirstServer_data()
    {
        QTest::addColumn<int>("status");
        // 0: the second server knows no such token; -1: it drops the connection without an answer.
        QTest::newRow("refused token") << 0;
        QTest::newRow("403") << 403;
        QTest::newRow("500") << 500;
        QTest::newRow("no answer") << -1;
    }

    void aRefusedSwitchStaysWithTheFirstServer()
    {
        QFETCH(int, status);
        QVERIFY(signInAsAnaOnTheFirstServer());
        const std::optional<User> ana = Auth::user();
        handOver(*Auth::token(),
                 status == 0 ? QStringLiteral("not-a-session-there") : m_second.signIn(raviEmail));
        if (status > 0)
            QVERIFY(m_second.addFault(DemoFault::forcedStatus(QStringLiteral("quorvexLogin"), status)));
        else if (status < 0)
            QVERIFY(m_second.addFault(DemoFault::droppedConnection(QStringLiteral("quorvexLogin"))));
        AppSettings::shared().setToken(QStringLiteral("partner-token-before"));
        SwitchAccountViewModel card;
        card.setKeychain(m_keychain.get());
        card.setAuthViewModel(m_auth.get());
        card.setProfiletype(ProfileKinds::ProfileType::switchUser);
        card.setDisplayUserPopUp(0);
        QSignalSpy alerts(m_auth.get(), &AuthViewModel::sessionAlert);
        QVERIFY(clearLogs());

        card.selectAccount(1);
        QVERIFY(waitUntil([&] { return !alerts.isEmpty(); }, 15000));
        QCOMPARE(Auth::user(), ana);
        QVERIFY(m_auth->isUserLoggedIn());
        QCOMPARE(ApiEndpoint::shared().authority(), firstServer());
        QCOMPARE(Auth::sessionServer(), std::optional<QString>(firstServer()));
        QCOMPARE(AppSettings::shared().host(), std::nullopt);
        QCOMPARE(AppSettings::shared().getToken(), QStringLiteral("partner-token-before"));
        QCOMPARE(card.displayUserPopUp(), 0);

        // Ana's later calls go to her server with her token, which it accepts.
        QVERIFY(laterCallAccepted());
        QCOMPARE(count(m_first.requests(), QStringLiteral("permissions")), 1);
        QCOMPARE(count(m_first.requests(), QStringLiteral("quorvexLogin")), 0);
        verifyOnlyTheValidationReachedTheSecondServer();
    }

    // A push for the second server while Ana is signed in on the first, and Ravi's handed-over account
    // is refused there or gets no answer: Ana stays signed in against her server, the push is not
    // routed, and the learner is told by the session alert.
    void aRefusedPushSwitchKeepsTheSignedInLearner_data()
    {
        QTest::addColumn<DemoFault>("fault");
        const QString route = QStringLiteral("quorvexLogin");
        for (const int status : {401, 403, 404, 500})
            QTest::addRow("%d", status) << DemoFault::forcedStatus(route, status);
        QTest::newRow("dropped connection") << DemoFault::droppedConnection(route);
    }

    void aRefusedPushSwitchKeepsTheSignedInLearner()
    {
        QFETCH(DemoFault, fault);
        QVERIFY(signInAsAnaOnTheFirstServer());
        const std::optional<User> ana = Auth::user();
        const std::optional<QString> anaSecret = m_app.secrets().value(SecureStore::bearerTokenAccount());
        QVERIFY(anaSecret);
        handOver(*Auth::token(), m_second.signIn(raviEmail));
        QVERIFY(m_second.addFault(fault));
        AppSettings::shared().setToken(QStringLiteral("partner-token-before"));
        ListedAccounts accounts;
        accounts.keychain = m_keychain.get();
        SharedOverride<HandedOverAccounts> accountsOverride(accounts);
        AppState::shared().setLearningPathId(std::nullopt);
        PushIntake intake;
        QVERIFY(clearLogs());

        intake.parsePayload(QStringLiteral(R"({"notification_type": "learning_path_assigned",
            "learning_path_id": "5", "domain": "%1"})")
                                .arg(secondServer())
                                .toUtf8());
        QVERIFY(waitUntil([&] { return KeychainViewModel::sharedInstance().showAlert(); }, 30000));
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::loginFailed);
        QCOMPARE(m_rebuilder.rebuilds, 0);
        QCOMPARE(AppState::shared().learningPathId(), std::optional<qint64>());

        // Ana's session as it was: user, token (also in the secure store), server and endpoint.
        QCOMPARE(Auth::user(), ana);
        QCOMPARE(m_app.secrets().value(SecureStore::bearerTokenAccount()), anaSecret);
        QCOMPARE(Auth::sessionServer(), std::optional<QString>(firstServer()));
        QCOMPARE(ApiEndpoint::shared().authority(), firstServer());
        QCOMPARE(AppSettings::shared().host(), std::nullopt);
        QCOMPARE(AppSettings::shared().getToken(), QStringLiteral("partner-token-before"));
        QVERIFY(m_auth->isUserLoggedIn());

        // The next call goes to her server with her token, which it accepts; nothing else went there.
        QVERIFY(laterCallAccepted());
        const QList<LoggedRequest> first = m_first.requests();
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().route, QStringLiteral("permissions"));
        QVERIFY(first.first().hasHeader(QStringLiteral("Authorization")));
        verifyOnlyTheValidationReachedTheSecondServer();
    }

    // --host/--port naming another server than the session's: that run talks to it without the
    // session's token (the learner signs in there), and the session stays for its own server.
    void optionsNamingAnotherServerWithholdTheToken()
    {
        QVERIFY(signInAsAnaOnTheFirstServer());
        m_auth.reset();
        QString error;
        ProcessOptions options;
        options.host = QStringLiteral("localhost");
        options.port = m_second.port();
        QVERIFY2(options.apply(&error), qPrintable(error));
        {
            ContentViewModel root;
            QCOMPARE(ApiEndpoint::shared().authority(), secondServer());
            QVERIFY(!root.authViewModel()->isUserLoggedIn());
            QVERIFY(!ApiEndpoint::shared().bearerToken());
            QVERIFY(clearLogs());
            QVERIFY(!laterCallAccepted());
            QCOMPARE(m_second.requests().size(), 1);
            QVERIFY(!m_second.requests().first().hasHeader(QStringLiteral("Authorization")));
            QCOMPARE(m_first.requests().size(), 0);
            QVERIFY(Auth::user());
        }

        // The next run without options is back on Ana's server, signed in.
        ApiEndpoint::shared().moveTo(QStringLiteral("mobile.brantholm.com"), std::nullopt);
        QVERIFY2(ProcessOptions{}.apply(&error), qPrintable(error));
        ContentViewModel root;
        QCOMPARE(ApiEndpoint::shared().authority(), firstServer());
        QVERIFY(root.authViewModel()->isUserLoggedIn());
        QVERIFY(laterCallAccepted());
    }
};

VELMORA_TEST_MAIN(tst_AccountSwitchTwoServers)
#include "tst_AccountSwitchTwoServers.moc"
