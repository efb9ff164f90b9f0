#include "TestMain.h"
#include "auth/PartnerAccountItem.h"
#include "base/KeychainSecureStore.h"
#include "base/MemorySecureStore.h"

#include <QtTest>

class tst_SecureStoreDouble : public QObject {
    Q_OBJECT

private slots:
    void loadReadsOwnSecretsOnce()
    {
        auto keyring = std::make_shared<MemorySecureStore::Keyring>();
        keyring->items.insert({"velmora", "token"}, "t");
        keyring->items.insert({"velmora", "LIAccessToken"}, "li");
        keyring->items.insert({"velmora", "unrelated"}, "u");
        keyring->items.insert({"myService", "myAccount"}, "{}");

        MemorySecureStore store(keyring);
        QSignalSpy loaded(&store, &SecureStore::loaded);
        QVERIFY(!store.isLoaded());
        QCOMPARE(store.value("token"), std::nullopt);
        store.load();
        store.load();
        QCOMPARE(loaded.count(), 1);
        QVERIFY(store.isLoaded());
        QVERIFY(store.waitForLoaded(0));
        QCOMPARE(store.value("token"), QStringLiteral("t"));
        QCOMPARE(store.value("LIAccessToken"), QStringLiteral("li"));
        QCOMPARE(store.value("vimeoToken"), std::nullopt);
        // Only this app's own secrets are copied into memory.
        QCOMPARE(store.value("unrelated"), std::nullopt);
        QCOMPARE(store.value("myAccount"), std::nullopt);
    }

    void writesGoThroughAndSurviveARestart()
    {
        auto keyring = std::make_shared<MemorySecureStore::Keyring>();
        {
            MemorySecureStore store(keyring);
            store.load();
            store.setValue("token", "one");
            store.setValue("vimeoToken", "v");
            store.setOrRemove("LIAccessToken", QStringLiteral("li"));
            store.setOrRemove("vimeoToken", std::nullopt);
            QCOMPARE(store.value("token"), QStringLiteral("one"));
            QCOMPARE(store.value("vimeoToken"), std::nullopt);
        }
        MemorySecureStore restarted(keyring);
        restarted.load();
        QCOMPARE(restarted.value("token"), QStringLiteral("one"));
        QCOMPARE(restarted.value("vimeoToken"), std::nullopt);
        QCOMPARE(restarted.value("LIAccessToken"), QStringLiteral("li"));
    }

    void signOutRemovesOwnSecretsButNotThePartnerItem()
    {
        auto keyring = std::make_shared<MemorySecureStore::Keyring>();
        MemorySecureStore store(keyring);
        store.load();
        for (const QString &account : SecureStore::ownAccounts())
            store.setValue(account, "s");
        PartnerAccountItem::write(R"({"accounts": []})", {}, &store);
        store.removeOwnSecrets();
        for (const QString &account : SecureStore::ownAccounts()) {
            QCOMPARE(store.value(account), std::nullopt);
            QCOMPARE(keyring->item("velmora", account), std::nullopt);
        }
        QCOMPARE(keyring->item("myService", "myAccount"), QByteArray(R"({"accounts": []})"));
    }

    void withoutASecretServiceSecretsStayInMemory()
    {
        auto keyring = std::make_shared<MemorySecureStore::Keyring>();
        keyring->items.insert({"velmora", "token"}, "left from before");
        keyring->available = false;
        MemorySecureStore store(keyring);
        QSignalSpy notPersisted(&store, &SecureStore::secretsNotPersisted);
        QSignalSpy loaded(&store, &SecureStore::loaded);
        store.load();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(notPersisted.count(), 1);
        QVERIFY(store.isMemoryOnly());
        QCOMPARE(store.value("token"), std::nullopt);

        store.setValue("token", "new");
        store.remove("vimeoToken");
        QCOMPARE(store.value("token"), QStringLiteral("new"));
        QCOMPARE(notPersisted.count(), 1);
        QCOMPARE(keyring->changes, 0);
        QCOMPARE(keyring->items.value({"velmora", "token"}), QByteArray("left from before"));

        // The mode lasts for the process even when the service comes back.
        keyring->available = true;
        store.setValue("token", "newer");
        QCOMPARE(keyring->changes, 0);
        QVERIFY(store.isMemoryOnly());
        QCOMPARE(store.property("memoryOnly"), QVariant(true));
    }

    void sharedItemOperations()
    {
        auto keyring = std::make_shared<MemorySecureStore::Keyring>();
        MemorySecureStore store(keyring);
        QList<SecureStore::ItemResult> results;
        const auto collect = [&](const SecureStore::ItemResult &result) { results.append(result); };

        store.readItem("myService", "myAccount", collect);
        PartnerAccountItem::write("accounts", collect, &store);
        store.readItem("myService", "myAccount", collect);
        store.removeItem("myService", "myAccount", collect);
        store.removeItem("myService", "myAccount", collect);
        keyring->available = false;
        store.readItem("myService", "myAccount", collect);

        QCOMPARE(results.size(), 6);
        QCOMPARE(results[0].status, SecureStore::ItemResult::Status::notFound);
        QCOMPARE(results[1].status, SecureStore::ItemResult::Status::ok);
        QCOMPARE(results[2].status, SecureStore::ItemResult::Status::ok);
        QCOMPARE(results[2].data, QByteArray("accounts"));
        QCOMPARE(results[3].status, SecureStore::ItemResult::Status::ok);
        QCOMPARE(results[4].status, SecureStore::ItemResult::Status::ok);
        QCOMPARE(results[5].status, SecureStore::ItemResult::Status::failed);
        QVERIFY(!results[5].errorString.isEmpty());
        // Shared items never touch the app's own secrets or its mode.
        QVERIFY(!store.isMemoryOnly());
    }

    void processWideStoreCanBeReplaced()
    {
        MemorySecureStore store;
        SecureStore::setShared(&store);
        QCOMPARE(&SecureStore::shared(), &store);
        SecureStore::setShared(nullptr);
        QVERIFY(qobject_cast<KeychainSecureStore *>(&SecureStore::shared()));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_SecureStoreDouble)
#include "tst_SecureStoreDouble.moc"
