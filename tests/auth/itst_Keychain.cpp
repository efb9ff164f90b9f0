// Runs against the desktop's real secret service (testsupport/with-keyring.sh gives it a private one),
// or with none at all; VELMORA_SECRET_SERVICE says which.

#include "EventWait.h"
#include "auth/PartnerAccountItem.h"
#include "base/Auth.h"
#include "base/KeychainSecureStore.h"
#include "base/SettingsStore.h"

#include <QtTest>

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

bool withKeyring()
{
    return qEnvironmentVariable("VELMORA_SECRET_SERVICE") == QLatin1String("keyring");
}

// Runs a shared-item operation to its end. The store runs operations in order, so this also waits
// for every write asked for before it.
SecureStore::ItemResult await(const std::function<void(SecureStore::ItemCompletion)> &operation)
{
    std::optional<SecureStore::ItemResult> answer;
    operation([&](const SecureStore::ItemResult &result) { answer = result; });
    if (!waitUntil([&] { return answer.has_value(); }, 20000))
        return {};
    return *answer;
}

SecureStore::ItemResult readBack(SecureStore &store, const QString &account)
{
    return await([&](SecureStore::ItemCompletion done) {
        store.readItem(SecureStore::serviceName(), account, std::move(done));
    });
}

// Whether a library whose file name starts with the stem is mapped into this process.
bool libraryLoaded(const QByteArray &stem)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/" + stem);
}

User sampleUser()
{
    User user;
    user.firstName = "Priya";
    user.lastName = "Raman";
    user.email = "priya.raman@example.com";
    user.token = "bearer-integration-5d1e";
    user.learningHome = "v2";
    return user;
}

} // namespace

class itst_Keychain : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // The bus addresses' sockets, for the whole run (a data table is made before init()).
    QTemporaryDir m_busFolder;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        SettingsStore::standard().setFolder(m_dir->path());
    }

    void cleanup() { SecureStore::setShared(nullptr); }

    // The start reads the secrets before the first screen: with no session bus to reach, the store
    // turns memory-only without loading the secret service's client for nothing. First of the tests,
    // since a shared-item operation loads that client for the rest of the process.
    void withoutASessionBusTheSecretClientIsNotLoaded()
    {
        if (withKeyring())
            QSKIP("needs a desktop without a session bus");
        if (libraryLoaded("libsecret-1"))
            QSKIP("an earlier test of this process loaded the secret service's client");
        const QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.filePath("no-bus").toLocal8Bit());
        KeychainSecureStore store;
        QSignalSpy notPersisted(&store, &SecureStore::secretsNotPersisted);
        store.load();
        QVERIFY(store.waitForLoaded(30000));
        qputenv("DBUS_SESSION_BUS_ADDRESS", before);
        QCOMPARE(notPersisted.count(), 1);
        QVERIFY(store.isMemoryOnly());
        store.setValue("token", "t");
        QCOMPARE(store.value("token"), QStringLiteral("t"));
        QVERIFY(!libraryLoaded("libsecret-1"));
    }

    // With no session stored, on a bus of its own: no secret service there turns the store memory-only
    // and tells it once; a secret service name owned on the bus lets it load as a keyring store. Before
    // any test that reaches the keyring: the process keeps the first session bus it connects to.
    void withNoSessionStoredTheBusSaysWhetherAKeyringIsThere()
    {
        if (withKeyring())
            QSKIP("needs a desktop without a session bus of its own");
        QVERIFY(m_busFolder.isValid());
        QFile config(m_busFolder.filePath("bus.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
            "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:path=" +
            m_busFolder.filePath("private-bus").toLocal8Bit() +
            "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
            "<allow own=\"*\"/><allow receive_type=\"method_call\"/><allow receive_type=\"method_return\"/>"
            "<allow receive_type=\"error\"/><allow receive_type=\"signal\"/></policy></busconfig>\n");
        config.close();
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        QVERIFY(daemon.waitForStarted());
        QVERIFY(waitUntil([&] { return daemon.canReadLine(); }, 10000));
        const QByteArray address = daemon.readLine().trimmed();
        const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // A fresh store's load with no session stored: whether it turned memory-only, told once.
        const auto memoryOnlyAfterLoading = [](bool *told) {
            KeychainSecureStore store;
            QSignalSpy notPersisted(&store, &SecureStore::secretsNotPersisted);
            store.loadForNoSession();
            *told = store.waitForLoaded(30000) && notPersisted.count() == (store.isMemoryOnly() ? 1 : 0) &&
                    store.value("token") == std::nullopt;
            return store.isMemoryOnly();
        };
        bool told = false;
        QVERIFY(memoryOnlyAfterLoading(&told));
        QVERIFY(told);
        // This process owns the name on the bus, as a keyring daemon would.
        QVERIFY(QDBusConnection::sessionBus().registerService(QStringLiteral("org.freedesktop.secrets")));
        QVERIFY(!memoryOnlyAfterLoading(&told));
        QVERIFY(told);
        QVERIFY(QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.freedesktop.secrets")));
        qputenv("DBUS_SESSION_BUS_ADDRESS", before);
        daemon.terminate();
        QVERIFY(daemon.waitForFinished());
    }

    // A start with no session stored reads nothing: it asks the bus whether a secret service is there,
    // without the secret service's client, and the first write (a sign-in's) reaches the keyring.
    void withNoSessionStoredTheStartLeavesTheKeyringUnread()
    {
        if (!withKeyring())
            QSKIP("needs a secret service");
        if (libraryLoaded("libsecret-1"))
            QSKIP("an earlier test of this process loaded the secret service's client");
        {
            KeychainSecureStore store;
            QSignalSpy notPersisted(&store, &SecureStore::secretsNotPersisted);
            store.loadForNoSession();
            QVERIFY(store.waitForLoaded(30000));
            QVERIFY(!store.isMemoryOnly());
            QCOMPARE(notPersisted.count(), 0);
            QVERIFY(!libraryLoaded("libsecret-1"));
            store.setValue("token", "signed-in-after-a-bare-start");
            const SecureStore::ItemResult written = readBack(store, "token");
            QCOMPARE(written.status, SecureStore::ItemResult::Status::ok);
            QCOMPARE(written.data, QByteArray("signed-in-after-a-bare-start"));
            QCOMPARE(notPersisted.count(), 0);
            store.remove("token");
            QCOMPARE(readBack(store, "token").status, SecureStore::ItemResult::Status::notFound);
        }
    }

    void tokenSurvivesARestartAndCanBeDeleted()
    {
        if (!withKeyring())
            QSKIP("needs a secret service");
        {
            KeychainSecureStore store;
            QSignalSpy notPersisted(&store, &SecureStore::secretsNotPersisted);
            store.load();
            QVERIFY(store.waitForLoaded(20000));
            QCOMPARE(store.value("token"), std::nullopt);
            store.setValue("token", "first");
            store.setValue("token", "second");
            store.setValue("vimeoToken", "v");
            QCOMPARE(store.value("token"), QStringLiteral("second"));
            const SecureStore::ItemResult stored = readBack(store, "token");
            QCOMPARE(stored.status, SecureStore::ItemResult::Status::ok);
            QCOMPARE(stored.data, QByteArray("second"));
            QCOMPARE(notPersisted.count(), 0);
            QVERIFY(!store.isMemoryOnly());
        }
        {
            KeychainSecureStore restarted;
            restarted.load();
            QVERIFY(restarted.waitForLoaded(20000));
            QCOMPARE(restarted.value("token"), QStringLiteral("second"));
            QCOMPARE(restarted.value("vimeoToken"), QStringLiteral("v"));
            restarted.removeOwnSecrets();
            QCOMPARE(restarted.value("token"), std::nullopt);
            QCOMPARE(readBack(restarted, "token").status, SecureStore::ItemResult::Status::notFound);
            QVERIFY(!restarted.isMemoryOnly());
        }
        KeychainSecureStore afterDeletion;
        afterDeletion.load();
        QVERIFY(afterDeletion.waitForLoaded(20000));
        QCOMPARE(afterDeletion.value("token"), std::nullopt);
        QCOMPARE(afterDeletion.value("vimeoToken"), std::nullopt);
    }

    void writeDuringLoadIsNotUndoneByTheLoad()
    {
        if (!withKeyring())
            QSKIP("needs a secret service");
        {
            KeychainSecureStore store;
            store.setValue("token", "old");
            QCOMPARE(readBack(store, "token").data, QByteArray("old"));
        }
        KeychainSecureStore restarted;
        restarted.load();
        // A sign-in that lands before the keyring has answered.
        restarted.setValue("token", "new");
        QVERIFY(restarted.waitForLoaded(20000));
        QCOMPARE(restarted.value("token"), QStringLiteral("new"));
        QCOMPARE(readBack(restarted, "token").data, QByteArray("new"));
        restarted.remove("token");
        QCOMPARE(readBack(restarted, "token").status, SecureStore::ItemResult::Status::notFound);
    }

    void storedUserKeepsItsTokenInTheKeyring()
    {
        if (!withKeyring())
            QSKIP("needs a secret service");
        {
            KeychainSecureStore store;
            SecureStore::setShared(&store);
            store.load();
            QVERIFY(store.waitForLoaded(20000));
            Auth::setUser(sampleUser());
            QCOMPARE(Auth::user(), sampleUser());
            QCOMPARE(readBack(store, "token").data, QByteArray("bearer-integration-5d1e"));
            SecureStore::setShared(nullptr);
        }
        QFile file(SettingsStore::standard().filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray settings = file.readAll();
        QVERIFY(settings.contains("\"user\""));
        QVERIFY(!settings.contains("bearer-integration-5d1e"));
        QVERIFY(!SettingsStore::standard().value("user").toByteArray().contains("bearer-integration-5d1e"));

        SettingsStore::standard().reload();
        KeychainSecureStore restarted;
        SecureStore::setShared(&restarted);
        restarted.load();
        QVERIFY(restarted.waitForLoaded(20000));
        QCOMPARE(Auth::user(), sampleUser());
        Auth::setUser(std::nullopt);
        QCOMPARE(readBack(restarted, "token").status, SecureStore::ItemResult::Status::notFound);
    }

    void partnerItemIsWrittenAndReadFromTheKeyring()
    {
        if (!withKeyring())
            QSKIP("needs a secret service");
        KeychainSecureStore store;
        const QString accounts = QStringLiteral(R"({"mobile.example.com": [{"email": "a@example.com"}]})");
        const auto written = await([&](SecureStore::ItemCompletion done) {
            PartnerAccountItem::write(accounts, std::move(done), &store);
        });
        QCOMPARE(written.status, SecureStore::ItemResult::Status::ok);
        const auto read = await([&](SecureStore::ItemCompletion done) {
            store.readItem(PartnerAccountItem::serviceName(), PartnerAccountItem::accountName(),
                           std::move(done));
        });
        QCOMPARE(read.status, SecureStore::ItemResult::Status::ok);
        QCOMPARE(QString::fromUtf8(read.data), accounts);
        // Not one of the app's own secrets: load() leaves it in the keyring.
        store.load();
        QVERIFY(store.waitForLoaded(20000));
        QCOMPARE(store.value(PartnerAccountItem::accountName()), std::nullopt);
        const auto removed = await([&](SecureStore::ItemCompletion done) {
            store.removeItem(PartnerAccountItem::serviceName(), PartnerAccountItem::accountName(),
                             std::move(done));
        });
        QCOMPARE(removed.status, SecureStore::ItemResult::Status::ok);
    }

    void withoutASecretServiceSecretsStayInMemory()
    {
        if (withKeyring())
            QSKIP("needs a desktop without a secret service");
        {
            KeychainSecureStore store;
            SecureStore::setShared(&store);
            QSignalSpy notPersisted(&store, &SecureStore::secretsNotPersisted);
            store.load();
            QVERIFY(store.waitForLoaded(30000));
            QCOMPARE(notPersisted.count(), 1);
            QVERIFY(store.isMemoryOnly());

            Auth::setUser(sampleUser());
            store.setValue("vimeoToken", "v");
            QCOMPARE(Auth::user(), sampleUser());
            QCOMPARE(store.value("vimeoToken"), QStringLiteral("v"));
            QTest::qWait(50);
            QCOMPARE(notPersisted.count(), 1);

            const auto read = await([&](SecureStore::ItemCompletion done) {
                store.readItem(PartnerAccountItem::serviceName(), PartnerAccountItem::accountName(),
                               std::move(done));
            });
            QCOMPARE(read.status, SecureStore::ItemResult::Status::failed);
            SecureStore::setShared(nullptr);
        }
        QFile file(SettingsStore::standard().filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("bearer-integration-5d1e"));
        // Nothing secret went to a file anywhere in the throw-away home.
        QDirIterator files(qEnvironmentVariable("HOME"), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile candidate(files.next());
            QVERIFY(candidate.open(QIODevice::ReadOnly));
            QVERIFY2(!candidate.readAll().contains("bearer-integration-5d1e"),
                     qPrintable(candidate.fileName()));
        }

        KeychainSecureStore restarted;
        QSignalSpy notPersisted(&restarted, &SecureStore::secretsNotPersisted);
        restarted.load();
        QVERIFY(restarted.waitForLoaded(30000));
        QCOMPARE(notPersisted.count(), 1);
        QCOMPARE(restarted.value("token"), std::nullopt);
    }

    void busAddressesThatReachNoBus_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("noBus");
        QVERIFY(m_busFolder.isValid());
        const QByteArray missing = QByteArray("unix:path=") + m_busFolder.filePath("missing").toLocal8Bit();
        QFile socket(m_busFolder.filePath("bus socket"));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        const QByteArray present =
            QByteArray("unix:path=") + m_busFolder.filePath("bus%20socket").toLocal8Bit();
        QTest::newRow("a missing socket") << missing << true;
        QTest::newRow("a missing socket with its guid") << missing + ",guid=0123abcd" << true;
        QTest::newRow("two missing sockets") << missing + ";" + missing + "-2" << true;
        QTest::newRow("a socket that exists, escaped") << present << false;
        QTest::newRow("a missing socket, then one that exists") << missing + ";" + present << false;
        QTest::newRow("no address: the bus library looks itself") << QByteArray() << false;
        QTest::newRow("an abstract socket") << QByteArray("unix:abstract=/tmp/dbus-x") << false;
        QTest::newRow("a socket folder") << QByteArray("unix:dir=/tmp") << false;
        QTest::newRow("tcp") << QByteArray("tcp:host=localhost,port=4000") << false;
        QTest::newRow("autolaunch") << QByteArray("autolaunch:") << false;
    }

    void busAddressesThatReachNoBus()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, noBus);
        QCOMPARE(KeychainSecureStore::namesNoReachableBus(address), noBus);
    }
};

QTEST_GUILESS_MAIN(itst_Keychain)
#include "itst_Keychain.moc"
