#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "api/AppSettings.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "auth/PartnerAccountItem.h"
#include "auth/QuorvexLoginViewModel.h"
#include "auth/SwitchAccountViewModel.h"
#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {
struct QuietRebuilder : RootRebuilder {
    void setContentViewAsRoot() override {}
};

const QString raviEmail = QStringLiteral("ravi.menon@fjordline.example");
} // namespace

// Switching between the accounts the partner handed over, through the account card's and the entry
// screen's rules, against the demo server.
class tst_AccountSwitchEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QTemporaryDir m_shareFolder;
    QuietRebuilder m_rebuilder;
    SharedOverride<RootRebuilder> m_rebuilderOverride{m_rebuilder};
    // The partner edition, shared for each test.
    std::unique_ptr<AppSettings> m_partnerSettings;
    std::unique_ptr<SharedOverride<AppSettings>> m_sharedSettings;
    std::unique_ptr<KeychainViewModel> m_keychain;
    std::unique_ptr<AuthViewModel> m_auth;
    AppState m_appState;

    QString serverBaseUrl() const
    {
        return QStringLiteral("https://%1:%2/").arg(m_server.host()).arg(m_server.port());
    }
    QString entryKey() const
    {
        return KeychainViewModel::entryKeyPrefix() +
               QStringLiteral("%1:%2").arg(m_server.host()).arg(m_server.port());
    }

    static QJsonObject record(const QString &email, const QString &baseUrl, const QString &token)
    {
        return {{"userData", QJsonObject{{"email", email}}}, {"baseUrl", baseUrl}, {"accessToken", token}};
    }

    // The partner hands over the signed-in account and Ravi's, on this server.
    void handOver(const QString &raviToken)
    {
        const QJsonArray accounts{record(DemoServerProcess::demoEmail(), serverBaseUrl(), *Auth::token()),
                                  record(raviEmail, serverBaseUrl(), raviToken)};
        PartnerAccountItem::write(
            QString::fromUtf8(QJsonDocument(QJsonObject{{entryKey(), accounts}}).toJson()), {},
            &m_app.secrets());
        int completions = 0;
        m_keychain->getValueFromKeychain([&] { ++completions; });
        QCOMPARE(completions, 1);
        QCOMPARE(m_keychain->emails().size(), 2);
    }

    bool signInAsAna()
    {
        m_auth->credential().email = DemoServerProcess::demoEmail();
        m_auth->credential().password = DemoServerProcess::demoPassword();
        m_auth->login();
        return waitUntil([&] { return !m_auth->isLoadingAnimationPresented(); }, 15000) &&
               m_auth->isUserLoggedIn();
    }

    std::unique_ptr<SwitchAccountViewModel> switchCard()
    {
        auto card = std::make_unique<SwitchAccountViewModel>();
        card->setKeychain(m_keychain.get());
        card->setAuthViewModel(m_auth.get());
        card->setAppState(&m_appState);
        card->setProfiletype(ProfileKinds::ProfileType::switchUser);
        card->setDisplayUserPopUp(0);
        return card;
    }

    // How many hand-off validations reached the server (its log masks the tokens).
    int validations()
    {
        int count = 0;
        for (const LoggedRequest &request : m_server.requests())
            count += request.route == QLatin1String("quorvexLogin") ? 1 : 0;
        return count;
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
        m_partnerSettings = std::make_unique<AppSettings>(AppType::quorvex);
        m_sharedSettings = std::make_unique<SharedOverride<AppSettings>>(*m_partnerSettings);
        AppSettings::shared().setToken(QString());
        AppSettings::shared().setHost(std::nullopt);
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_keychain = std::make_unique<KeychainViewModel>();
        m_auth = std::make_unique<AuthViewModel>();
        m_auth->setAppGroupRoot(m_shareFolder.path());
    }

    void cleanup()
    {
        m_auth.reset();
        m_keychain.reset();
        m_sharedSettings.reset();
        m_app.endTest();
    }

    void switchingSignsInAsTheChosenAccount()
    {
        QVERIFY(signInAsAna());
        const QString raviToken = m_server.signIn(raviEmail);
        QVERIFY(!raviToken.isEmpty());
        handOver(raviToken);
        auto card = switchCard();

        // The signed-in account's row is left empty.
        const QVariantList rows = card->rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toMap().value("shown").toBool(), false);
        QCOMPARE(rows.at(1).toMap().value("email").toString(), raviEmail);
        QCOMPARE(rows.at(1).toMap().value("shown").toBool(), true);

        const bool loginChanged = m_appState.loginChanged();
        const bool accountSwitched = m_appState.accountSwitched();
        QVERIFY(m_server.clearRequests());
        card->selectAccount(1);
        QTRY_COMPARE_WITH_TIMEOUT(card->displayUserPopUp(), -1, 15000);
        QCOMPARE(Auth::user()->email, raviEmail);
        QCOMPARE(Auth::token(), std::optional<QString>(raviToken));
        // One validation, and the server found Ravi's session behind it, not Ana's.
        QCOMPARE(validations(), 1);
        // The host is the account's, without its trailing "/".
        QCOMPARE(AppSettings::shared().host(), std::optional<QString>(serverBaseUrl().chopped(1)));
        QCOMPARE(m_appState.loginChanged(), !loginChanged);
        QCOMPARE(m_appState.accountSwitched(), !accountSwitched);
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
        // Now Ana's row is the one shown.
        QCOMPARE(card->rows().at(0).toMap().value("shown").toBool(), true);
        QCOMPARE(card->rows().at(1).toMap().value("shown").toBool(), false);
        AppSettings::shared().setHost(std::nullopt);
    }

    void aRowThatNoLongerExistsDoesNothing()
    {
        QVERIFY(signInAsAna());
        handOver(m_server.signIn(raviEmail));
        auto card = switchCard();
        QVERIFY(m_server.clearRequests());
        card->selectAccount(2);
        card->selectAccount(-1);
        QVERIFY(!m_auth->isLoadingAnimationPresented());
        QCOMPARE(validations(), 0);
        QCOMPARE(card->displayUserPopUp(), 0);
    }

    void aRefusedSwitchKeepsTheCurrentSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("failureCalled");
        // 0: the partner token itself is refused (no fault needed).
        QTest::newRow("refused token") << 0 << true;
        QTest::newRow("403") << 403 << false;
        QTest::newRow("500") << 500 << true;
    }

    void aRefusedSwitchKeepsTheCurrentSession()
    {
        QFETCH(int, status);
        QVERIFY(signInAsAna());
        const std::optional<User> ana = Auth::user();
        const QString raviToken =
            status == 0 ? QStringLiteral("not-a-session-of-this-server") : m_server.signIn(raviEmail);
        handOver(raviToken);
        if (status != 0)
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("quorvexLogin"), status)));
        AppSettings::shared().setToken(QStringLiteral("partner-token-before"));
        auto card = switchCard();
        QSignalSpy alerts(m_auth.get(), &AuthViewModel::sessionAlert);
        QVERIFY(m_server.clearRequests());

        card->selectAccount(1);
        QVERIFY(waitUntil([&] { return !alerts.isEmpty(); }, 15000));
        QVERIFY(!m_auth->isLoadingAnimationPresented());
        // Ana stays signed in, with her own token, on her own host.
        QCOMPARE(Auth::user(), ana);
        QVERIFY(m_auth->isUserLoggedIn());
        QVERIFY(m_auth->loadedForProfile());
        QCOMPARE(AppSettings::shared().host(), std::nullopt);
        QCOMPARE(AppSettings::shared().getToken(), QStringLiteral("partner-token-before"));
        // The learner is told that the sign-in failed; the card stays open.
        QVERIFY(KeychainViewModel::sharedInstance().showAlert());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::loginFailed);
        for (const auto &arguments : alerts)
            QCOMPARE(arguments.at(0).value<ActiveAlert>(), ActiveAlert::loginFailed);
        QCOMPARE(card->displayUserPopUp(), 0);
        QCOMPARE(validations(), 1);
    }

    void theEntryScreenSignsInWithTheAccountThePartnerNamed()
    {
        // Nobody is signed in; the partner opens the app naming this server's entry.
        const QString anaToken = m_server.signIn();
        const QString raviToken = m_server.signIn(raviEmail);
        const QJsonArray accounts{record(DemoServerProcess::demoEmail(), serverBaseUrl(), anaToken),
                                  record(raviEmail, serverBaseUrl(), raviToken)};
        PartnerAccountItem::write(
            QString::fromUtf8(QJsonDocument(QJsonObject{{entryKey(), accounts}}).toJson()), {},
            &m_app.secrets());
        QVERIFY(m_keychain->openFromPartner({QUrl("quorvexlink://open?account=" + entryKey())}));

        QuorvexLoginViewModel entry;
        entry.setKeychain(m_keychain.get());
        entry.setViewModel(m_auth.get());
        entry.appear();
        QVERIFY(waitUntil([&] { return m_auth->isUserLoggedIn(); }, 15000));
        QCOMPARE(entry.displayItem(), -1);
        QCOMPARE(Auth::user()->email, raviEmail);
        QCOMPARE(Auth::token(), std::optional<QString>(raviToken));
        AppSettings::shared().setHost(std::nullopt);
    }

    void theEntryScreenSignsInWithTheOnlyAccount()
    {
        const QString raviToken = m_server.signIn(raviEmail);
        // Written without the trailing "/": the host is taken as it is.
        const QJsonArray accounts{record(raviEmail, serverBaseUrl().chopped(1), raviToken)};
        PartnerAccountItem::write(
            QString::fromUtf8(QJsonDocument(QJsonObject{{entryKey(), accounts}}).toJson()), {},
            &m_app.secrets());
        QuorvexLoginViewModel entry;
        entry.setKeychain(m_keychain.get());
        entry.setViewModel(m_auth.get());
        entry.appear();
        QCOMPARE(entry.displayItem(), -1);
        QVERIFY(waitUntil([&] { return m_auth->isUserLoggedIn(); }, 15000));
        QCOMPARE(Auth::user()->email, raviEmail);
        QCOMPARE(AppSettings::shared().host(), std::optional<QString>(serverBaseUrl().chopped(1)));
        AppSettings::shared().setHost(std::nullopt);
    }

    void theEntryScreenAsksWhenThePartnerNamedNoAccount()
    {
        const QJsonArray accounts{record(DemoServerProcess::demoEmail(), serverBaseUrl(), m_server.signIn()),
                                  record(raviEmail, serverBaseUrl(), m_server.signIn(raviEmail))};
        PartnerAccountItem::write(
            QString::fromUtf8(QJsonDocument(QJsonObject{{entryKey(), accounts}}).toJson()), {},
            &m_app.secrets());
        QuorvexLoginViewModel entry;
        entry.setKeychain(m_keychain.get());
        entry.setViewModel(m_auth.get());
        QVERIFY(m_server.clearRequests());
        entry.appear();
        QCOMPARE(entry.displayItem(), 0);
        QVERIFY(!m_auth->isLoadingAnimationPresented());
        // Returning to the foreground closes the card and asks again.
        entry.setDisplayItem(5);
        entry.enterForeground();
        QCOMPARE(entry.displayItem(), 0);
        QCOMPARE(validations(), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_AccountSwitchEndToEnd)
#include "tst_AccountSwitchEndToEnd.moc"
