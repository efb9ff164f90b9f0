#include "SharedOverride.h"
#include "TestMain.h"

#include "api/AppSettings.h"
#include "app/AppIntake.h"
#include "app/HandedOverAccounts.h"
#include "app/PartnerHandOver.h"
#include "auth/KeychainViewModel.h"
#include "auth/PartnerAccountItem.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

// One host with two accounts, the second on a server of its own.
QString sharedItem()
{
    QFile file(VELMORA_TEST_DATA("/partner-two-accounts.json"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The partner's hand-over joined to the running app: opening URLs from the intake reach the account
// list, and the push and link intake see the list's accounts as they are.
class tst_PartnerHandOver : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MemorySecureStore> m_store;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedStore;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<SharedOverride<AppSettings>> m_sharedSettings;
    std::unique_ptr<KeychainViewModel> m_keychain;
    std::unique_ptr<AppIntake> m_intake;
    QStringList m_log;

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        SettingsStore::standard().setFolder(m_folder->path());
        m_store = std::make_unique<MemorySecureStore>();
        m_sharedStore = std::make_unique<SharedOverride<SecureStore>>(*m_store);
        m_store->load();
        m_log.clear();
        Console::setSink([this](const QString &line) { m_log.append(line); });
        m_settings =
            std::make_unique<AppSettings>(AppType::quorvex, QStringLiteral("learn.fjordline.example"));
        m_sharedSettings = std::make_unique<SharedOverride<AppSettings>>(*m_settings);
        m_keychain = std::make_unique<KeychainViewModel>();
        m_intake = std::make_unique<AppIntake>(m_folder->filePath(QStringLiteral("shares")));
        PartnerAccountItem::write(sharedItem(), {}, m_store.get());
    }

    void cleanup()
    {
        m_intake.reset();
        m_keychain.reset();
        HandedOverAccounts::setShared(nullptr);
        m_sharedSettings.reset();
        Console::setSink({});
        m_sharedStore.reset();
    }

    void openingUrlsReachTheAccountList_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("names the shared list")
            << "quorvexlink://open?host=SharedData_learn.fjordline.example" << true;
        QTest::newRow("no name before the key")
            << "quorvexlink://open?SharedData_learn.fjordline.example" << false;
        QTest::newRow("two equals signs")
            << "quorvexlink://open?host=SharedData_learn.fjordline.example=x" << false;
        QTest::newRow("a list that is not shared")
            << "quorvexlink://open?host=SharedData_nowhere.example" << false;
    }

    void openingUrlsReachTheAccountList()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        PartnerHandOver handOver(*m_intake, *m_keychain);

        // The intake sends on the partner's URLs in the partner editions only; what it sends is the
        // list's to judge.
        emit m_intake->openingUrlReceived(QUrl(url));

        QCOMPARE(m_keychain->openedFromQuorvex(), accepted);
        QCOMPARE(m_keychain->URLContexts(), accepted ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
        QCOMPARE(m_keychain->emails().size(), accepted ? 2 : 0);
        QCOMPARE(m_log.filter(QStringLiteral("Partner opening ignored")).size(), accepted ? 0 : 1);
    }

    void nothingReachesTheListOnceTheHandOverEnds()
    {
        {
            PartnerHandOver handOver(*m_intake, *m_keychain);
        }
        emit m_intake->openingUrlReceived(QUrl("quorvexlink://open?host=SharedData_learn.fjordline.example"));
        QVERIFY(!m_keychain->openedFromQuorvex());
    }

    void handedOverAccountsAreTheListsAsTheyAreNow()
    {
        PartnerHandOver handOver(*m_intake, *m_keychain);
        QVERIFY(HandedOverAccounts::shared().accounts().isEmpty());

        m_keychain->getValueFromKeychain({});
        const QList<HandedOverAccounts::Account> expected{
            {QStringLiteral("https://learn.fjordline.example/"), QStringLiteral("tok-ana")},
            {QStringLiteral("https://academy.nordkapp.example"), QStringLiteral("tok-lena")}};
        QCOMPARE(HandedOverAccounts::shared().accounts(), expected);
        // A link for a handed-over account's server is one of the app's.
        QVERIFY(AppIntake::isKnownLinkHost(QUrl("https://academy.nordkapp.example/course?id=4")));

        m_keychain->reset();
        QVERIFY(HandedOverAccounts::shared().accounts().isEmpty());
        QVERIFY(!AppIntake::isKnownLinkHost(QUrl("https://academy.nordkapp.example/course?id=4")));
    }

    void theBuiltInListComesBackWhenTheHandOverEnds()
    {
        m_keychain->getValueFromKeychain({});
        {
            PartnerHandOver handOver(*m_intake, *m_keychain);
            QCOMPARE(HandedOverAccounts::shared().accounts().size(), 2);
        }
        QVERIFY(HandedOverAccounts::shared().accounts().isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_PartnerHandOver)
#include "tst_PartnerHandOver.moc"
