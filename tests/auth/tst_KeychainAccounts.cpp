#include "SharedOverride.h"
#include "TestMain.h"

#include "api/AppSettings.h"
#include "auth/KeychainViewModel.h"
#include "auth/PartnerAccountItem.h"
#include "auth/SignedInFlag.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"

#include <QtTest>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <TestPaths.h>

Q_DECLARE_METATYPE(AppType)

namespace {

// Two hosts, the first listing Ana twice and two records that are not accounts, and one entry that is
// not a list.
QString twoHosts()
{
    QFile file(VELMORA_TEST_DATA("/partner-accounts.json"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

User signedIn(const QString &email, const QString &token)
{
    User user;
    user.email = email;
    user.token = token;
    return user;
}

} // namespace

// The accounts the partner hands over through the shared item: the lists, the partner's selection, the
// session check, the partner's opening URL and taking this host's entry out.
class tst_KeychainAccounts : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_profile;
    std::unique_ptr<MemorySecureStore> m_store;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedStore;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<SharedOverride<AppSettings>> m_sharedSettings;
    std::unique_ptr<KeychainViewModel> m_model;
    QStringList m_log;

    void makeModel(AppType edition)
    {
        m_model.reset();
        m_sharedSettings.reset();
        m_settings = std::make_unique<AppSettings>(edition, QStringLiteral("learn.fjordline.example"));
        m_sharedSettings = std::make_unique<SharedOverride<AppSettings>>(*m_settings);
        m_model = std::make_unique<KeychainViewModel>();
    }
    void writeItem(const QString &text) { PartnerAccountItem::write(text, {}, m_store.get()); }
    std::optional<QByteArray> item() const
    {
        return m_store->keyring()->item(PartnerAccountItem::serviceName(), PartnerAccountItem::accountName());
    }
    int reload()
    {
        int completions = 0;
        m_model->getValueFromKeychain([&] { ++completions; });
        return completions;
    }

private slots:
    void init()
    {
        m_profile = std::make_unique<QTemporaryDir>();
        SettingsStore::standard().setFolder(m_profile->path());
        m_store = std::make_unique<MemorySecureStore>();
        m_sharedStore = std::make_unique<SharedOverride<SecureStore>>(*m_store);
        m_store->load();
        m_log.clear();
        Console::setSink([this](const QString &line) { m_log.append(line); });
        makeModel(AppType::quorvex);
    }

    void cleanup()
    {
        m_model.reset();
        m_sharedSettings.reset();
        Console::setSink({});
        m_sharedStore.reset();
    }

    void theListsHoldEachAccountOnceAtTheSameIndex()
    {
        writeItem(twoHosts());
        QSignalSpy changes(m_model.get(), &KeychainViewModel::accountsChanged);
        QCOMPARE(reload(), 1);
        QVERIFY(changes.count() >= 1);
        // Entries are read in key order; the first record seen of an e-mail wins.
        QCOMPARE(m_model->emails(),
                 QStringList({"ravi@fjordline.example", "lena@nordkapp.example", "ana@fjordline.example"}));
        QCOMPARE(m_model->baseUrls(),
                 QStringList({"https://academy.nordkapp.example", "https://academy.nordkapp.example",
                              "https://learn.fjordline.example/"}));
        QCOMPARE(m_model->tokens(), QStringList({"tok-ravi-nordkapp", "tok-lena", "tok-ana"}));
        QCOMPARE(m_model->keychainData(),
                 QList<KeychainData>(
                     {{"ravi@fjordline.example", "tok-ravi-nordkapp", "https://academy.nordkapp.example"},
                      {"lena@nordkapp.example", "tok-lena", "https://academy.nordkapp.example"},
                      {"ana@fjordline.example", "tok-ana", "https://learn.fjordline.example/"}}));
        // A reload starts afresh.
        writeItem(QString("{\"SharedData_a.example\":[{\"userData\":{\"email\":\"solo@a.example\"},"
                          "\"baseUrl\":\"https://a.example\",\"accessToken\":\"tok-solo\"}]}"));
        QCOMPARE(reload(), 1);
        QCOMPARE(m_model->emails(), QStringList{"solo@a.example"});
        QCOMPARE(m_model->keychainData().size(), 1);
        // What the item holds never reaches the log.
        for (const QString &line : std::as_const(m_log))
            QVERIFY2(!line.contains("tok-") && !line.contains("@"), qPrintable(line));
    }

    void anItemThatHoldsNoAccounts_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("bytes");
        QTest::addColumn<int>("completions");
        QTest::newRow("no item") << std::optional<QByteArray>() << 1;
        QTest::newRow("not JSON") << std::optional<QByteArray>("SharedData_x") << 1;
        QTest::newRow("a JSON list") << std::optional<QByteArray>("[1,2]") << 1;
        QTest::newRow("an empty object") << std::optional<QByteArray>("{}") << 1;
        // Bytes that are not text: the reload stops without completing.
        QTest::newRow("not UTF-8") << std::optional<QByteArray>(QByteArray("\xff{}", 3)) << 0;
    }

    void anItemThatHoldsNoAccounts()
    {
        QFETCH(std::optional<QByteArray>, bytes);
        QFETCH(int, completions);
        m_model->addQuorvexAccountDetails(
            QVariantList{QVariantMap{{"userData", QVariantMap{{"email", "old@x.example"}}},
                                     {"baseUrl", "https://x.example"},
                                     {"accessToken", "tok-old"}}},
            QStringLiteral("SharedData_x.example"));
        QCOMPARE(m_model->emails().size(), 1);
        if (bytes)
            m_store->keyring()->items.insert(
                {PartnerAccountItem::serviceName(), PartnerAccountItem::accountName()}, *bytes);
        QCOMPARE(reload(), completions);
        QVERIFY(m_model->emails().isEmpty());
        QVERIFY(m_model->tokens().isEmpty());
        QVERIFY(m_model->keychainData().isEmpty());
    }

    void theSessionCheck_data()
    {
        QTest::addColumn<QString>("itemText");
        QTest::addColumn<QString>("userToken");
        QTest::addColumn<bool>("userKept");
        QTest::addColumn<bool>("noAccountsAlert");

        const QString anaAndRavi = twoHosts();
        // Ravi was first seen on the academy's entry: that is his token now.
        QTest::newRow("token handed over") << anaAndRavi << "tok-ravi-nordkapp" << true << false;
        QTest::newRow("token of a record that lost to an earlier one")
            << anaAndRavi << "tok-ravi" << false << false;
        QTest::newRow("token no longer handed over") << anaAndRavi << "tok-gone" << false << false;
        QTest::newRow("no account left") << "{}"
                                         << "tok-ravi" << false << true;
        QTest::newRow("no item") << ""
                                 << "tok-ravi" << false << true;
    }

    void theSessionCheck()
    {
        QFETCH(QString, itemText);
        QFETCH(QString, userToken);
        QFETCH(bool, userKept);
        QFETCH(bool, noAccountsAlert);

        if (!itemText.isEmpty())
            writeItem(itemText);
        Auth::setUser(signedIn("ravi@fjordline.example", userToken));
        m_model->viewModel()->setIsUserLoggedIn(true);
        QSignalSpy signedOut(m_model.get(), &KeychainViewModel::isUserLoggedIn);
        m_model->checkKeychainUpdates();
        QCOMPARE(Auth::user().has_value(), userKept);
        QCOMPARE(m_model->viewModel()->isUserLoggedIn(), userKept);
        QCOMPARE(m_model->showAlert(), noAccountsAlert);
        if (noAccountsAlert)
            QCOMPARE(m_model->activeAlert(), ActiveAlert::noAccounts);
        // Only a partner opening reports the sign-out on the stream.
        QCOMPARE(signedOut.count(), 0);
    }

    void partnerRoadsByEdition_data()
    {
        QTest::addColumn<AppType>("edition");
        QTest::addColumn<bool>("active");
        QTest::newRow("quorvex") << AppType::quorvex << true;
        QTest::newRow("release") << AppType::release << true;
        QTest::newRow("velmoraRelease") << AppType::velmoraRelease << false;
        QTest::newRow("velmoraDemo") << AppType::velmoraDemo << false;
        QTest::newRow("velmoraDev") << AppType::velmoraDev << false;
    }

    void partnerRoadsByEdition()
    {
        QFETCH(AppType, edition);
        QFETCH(bool, active);
        makeModel(edition);
        writeItem(twoHosts());
        const User user = signedIn("someone@else.example", "tok-not-handed-over");
        Auth::setUser(user);

        QCOMPARE(reload(), active ? 1 : 0);
        QCOMPARE(m_model->emails().size(), active ? 3 : 0);

        // The session check signs out a token the partner no longer hands over, in the partner
        // editions only.
        m_model->checkKeychainUpdates();
        QCOMPARE(Auth::user().has_value(), !active);

        // A partner opening naming a real entry is taken in the partner editions only.
        Auth::setUser(user);
        const bool accepted =
            m_model->openFromPartner({QUrl("quorvexlink://open?host=SharedData_learn.fjordline.example")});
        QCOMPARE(accepted, active);
        QCOMPARE(m_model->openedFromQuorvex(), active);
        QCOMPARE(m_model->appToken(), active ? QStringLiteral("tok-ravi") : QString());
        QCOMPARE(Auth::user().has_value(), !active);

        // An empty item: the partner editions end the session with the alert; the others do nothing.
        writeItem(QStringLiteral("{}"));
        Auth::setUser(user);
        m_model->checkKeychainUpdates();
        QCOMPARE(m_model->showAlert(), active);
        QCOMPARE(Auth::user().has_value(), !active);
    }

    void thePartnersOpeningUrl_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("accepted");

        const auto one = [](const QString &url) { return QList<QUrl>{QUrl(url, QUrl::StrictMode)}; };
        QTest::newRow("good") << one("quorvexlink://open?host=SharedData_learn.fjordline.example") << true;
        QTest::newRow("any name, any scheme") << one("x:?a=SharedData_learn.fjordline.example") << true;
        QTest::newRow("only the first URL counts")
            << QList<QUrl>{QUrl("q://o?h=SharedData_learn.fjordline.example"), QUrl("q://o?h")} << true;
        QTest::newRow("no =") << one("q://o?SharedData_learn.fjordline.example") << false;
        QTest::newRow("two =") << one("q://o?h=SharedData_learn.fjordline.example=x") << false;
        QTest::newRow("== in the middle") << one("q://o?h==SharedData_learn.fjordline.example") << false;
        QTest::newRow("no name") << one("q://o?=SharedData_learn.fjordline.example") << false;
        QTest::newRow("unknown host") << one("q://o?h=SharedData_evil.example") << false;
        QTest::newRow("not an entry key") << one("q://o?h=learn.fjordline.example") << false;
        QTest::newRow("bare prefix") << one("q://o?h=SharedData_") << false;
        QTest::newRow("an entry that is not a list") << one("q://o?h=SharedData_broken.example") << false;
        QTest::newRow("empty query") << one("q://o?") << false;
        QTest::newRow("no query") << one("q://o") << false;
        QTest::newRow("no URL") << QList<QUrl>{} << false;
        QTest::newRow("escaped =") << one("q://o?h%3DSharedData_learn.fjordline.example") << false;
        QTest::newRow("escaped = beside a real one")
            << one("q://o?h=SharedData_learn.fjordline.example%3Dx") << false;
        QTest::newRow("escaped & and a second pair")
            << one("q://o?h=SharedData_learn.fjordline.example%26h=SharedData_x") << false;
        // Escaped letters, digits and dots are the same URL (QUrl reads them as the characters).
        QTest::newRow("escaped host characters")
            << one("q://o?h=SharedData_learn%2Efjordline%2Eexample") << true;
        QTest::newRow("escaped slash") << one("q://o?h=SharedData_learn.fjordline.example%2F") << false;
        QTest::newRow("two pairs") << one("q://o?a=1&h=SharedData_learn.fjordline.example") << false;
    }

    void thePartnersOpeningUrl()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, accepted);

        writeItem(twoHosts());
        // A signed-in learner whose token the partner did not name.
        Auth::setUser(signedIn("lena@nordkapp.example", "tok-lena"));
        QSignalSpy signedOut(m_model.get(), &KeychainViewModel::isUserLoggedIn);

        QCOMPARE(m_model->openFromPartner(urls), accepted);
        QCOMPARE(m_model->openedFromQuorvex(), accepted);
        QCOMPARE(m_model->URLContexts(), accepted ? urls : QList<QUrl>{});
        if (accepted) {
            QVERIFY(!m_model->appToken().isEmpty());
            // The partner named another account: the session ends without an alert.
            QVERIFY(!Auth::user());
            QCOMPARE(signedOut.count(), 1);
        } else {
            // Nothing changes: no lists, no selection, no sign-out, no alert, one line in the log.
            QVERIFY(m_model->emails().isEmpty());
            QVERIFY(m_model->appToken().isEmpty() && m_model->appEmail().isEmpty());
            QCOMPARE(Auth::user()->token, std::optional<QString>("tok-lena"));
            QCOMPARE(signedOut.count(), 0);
            QVERIFY(!m_model->showAlert());
            QCOMPARE(m_log.size(), 1);
            QVERIFY(m_log.first().startsWith("Partner opening ignored"));
        }
        for (const QString &line : std::as_const(m_log))
            QVERIFY2(!line.contains("tok-") && !line.contains("SharedData"), qPrintable(line));
    }

    void thePartnersSelectionIsTheLastAccountOfTheNamedEntry()
    {
        writeItem(twoHosts());
        Auth::setUser(signedIn("lena@nordkapp.example", "tok-lena"));
        QVERIFY(m_model->openFromPartner({QUrl("q://o?h=SharedData_academy.nordkapp.example")}));
        QCOMPARE(m_model->appEmail(), QStringLiteral("lena@nordkapp.example"));
        QCOMPARE(m_model->appToken(), QStringLiteral("tok-lena"));
        QCOMPARE(m_model->appBaseUrl(), QStringLiteral("https://academy.nordkapp.example"));
        // Every entry's accounts are listed, and the session named by the partner stays.
        QCOMPARE(m_model->emails().size(), 3);
        QVERIFY(Auth::user());

        // A later opening that is refused keeps the selection and the recorded opening.
        QVERIFY(!m_model->openFromPartner({QUrl("q://o?h=SharedData_nowhere.example")}));
        QCOMPARE(m_model->appToken(), QStringLiteral("tok-lena"));
        QVERIFY(m_model->openedFromQuorvex());
    }

    void takingThisHostsEntryOut_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QJsonObject>("after");
        QTest::addColumn<bool>("rewritten");

        const QString both = QString("{\"SharedData_a.example\":[{\"x\":1}],\"SharedData_b.example\":[]}");
        QTest::newRow("one of two") << "https://a.example/" << both
                                    << QJsonObject{{"SharedData_b.example", QJsonArray{}}} << true;
        // The item stays, holding an empty object.
        QTest::newRow("the only one") << "a.example"
                                      << "{\"SharedData_a.example\":[]}" << QJsonObject{} << true;
        QTest::newRow("host not in the text")
            << "c.example" << both << QJsonDocument::fromJson(both.toUtf8()).object() << false;
    }

    void takingThisHostsEntryOut()
    {
        QFETCH(QString, host);
        QFETCH(QString, before);
        QFETCH(QJsonObject, after);
        QFETCH(bool, rewritten);
        m_settings->setHost(host);
        writeItem(before);
        m_model->removeValueFromKeychain();
        QVERIFY(item());
        QCOMPARE(QJsonDocument::fromJson(*item()).object(), after);
        if (rewritten)
            QVERIFY2(item()->contains('\n'), "written back pretty-printed");
        else
            QCOMPARE(*item(), before.toUtf8());
        m_settings->setHost(std::nullopt);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_KeychainAccounts)
#include "tst_KeychainAccounts.moc"
