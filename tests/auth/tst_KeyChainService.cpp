#include "TestMain.h"
#include "auth/KeyChainService.h"
#include "auth/PartnerAccountItem.h"
#include "base/MemorySecureStore.h"
#include "kit/Console.h"

#include <QtTest>

// The shared keyring item as opaque text, over the secure store's in-memory double.
class tst_KeyChainService : public QObject {
    Q_OBJECT

    std::unique_ptr<MemorySecureStore> m_store;
    QStringList m_log;
    const QString m_service = PartnerAccountItem::serviceName();
    const QString m_account = PartnerAccountItem::accountName();
    const QString m_accounts = QStringLiteral(R"({"SharedData_learn.example":[{"accessToken":"tok-7f3a"}]})");

    std::optional<QByteArray> stored() const { return m_store->keyring()->item(m_service, m_account); }
    void putBytes(const QByteArray &bytes)
    {
        m_store->keyring()->items.insert({m_service, m_account}, bytes);
    }

private slots:
    void init()
    {
        m_store = std::make_unique<MemorySecureStore>();
        SecureStore::setShared(m_store.get());
        m_log.clear();
        Console::setSink([this](const QString &line) { m_log.append(line); });
    }

    void cleanup()
    {
        Console::setSink({});
        SecureStore::setShared(nullptr);
    }

    void loadingAMissingItemGivesTheEmptyTextAndLogsTheStatus()
    {
        QCOMPARE(KeyChainService::loadPassword(m_service, m_account), std::optional<QString>(QString()));
        QCOMPARE(m_log, QStringList{"Nothing was retrieved from the keychain. Status code -25300"});
    }

    void loadingWhenNoKeyringAnswersGivesTheEmptyText()
    {
        putBytes(m_accounts.toUtf8());
        m_store->keyring()->available = false;
        QCOMPARE(KeyChainService::loadPassword(m_service, m_account), std::optional<QString>(QString()));
        QCOMPARE(m_log, QStringList{"Nothing was retrieved from the keychain. Status code -25291"});
    }

    void loadingReadsTheText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QString>>("text");
        QTest::newRow("JSON text") << m_accounts.toUtf8() << std::optional<QString>(m_accounts);
        QTest::newRow("non-ASCII text")
            << QString("{\"é\":\"हि\"}").toUtf8() << std::optional<QString>(QString("{\"é\":\"हि\"}"));
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe{}", 4) << std::optional<QString>();
        QTest::newRow("a cut-off sequence") << QByteArray("{\"a\":\"\xe0\xa4\"}") << std::optional<QString>();
        QTest::newRow("no bytes") << QByteArray() << std::optional<QString>();
    }

    void loadingReadsTheText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, text);
        putBytes(bytes);
        QCOMPARE(KeyChainService::loadPassword(m_service, m_account), text);
        QVERIFY(m_log.isEmpty());
    }

    void savingAddsButNeverReplaces()
    {
        KeyChainService::savePassword(m_service, m_account, m_accounts);
        QCOMPARE(stored(), std::optional<QByteArray>(m_accounts.toUtf8()));
        KeyChainService::savePassword(m_service, m_account, QStringLiteral("{}"));
        QCOMPARE(stored(), std::optional<QByteArray>(m_accounts.toUtf8()));
        // Which item was meant is logged; what it holds never is.
        QVERIFY(!m_log.isEmpty());
        for (const QString &line : std::as_const(m_log))
            QVERIFY2(!line.contains("tok-7f3a") && !line.contains("SharedData"), qPrintable(line));
    }

    void updatingChangesAnExistingItemOnly()
    {
        putBytes(m_accounts.toUtf8());
        KeyChainService::updatePassword(m_service, m_account, QStringLiteral("{}"));
        QCOMPARE(stored(), std::optional<QByteArray>("{}"));
        QVERIFY(m_log.isEmpty());

        KeyChainService::updatePassword(m_service, QStringLiteral("otherAccount"), m_accounts);
        QCOMPARE(m_store->keyring()->item(m_service, QStringLiteral("otherAccount")), std::nullopt);
        QCOMPARE(m_log, QStringList{"Unable to update the secret"});
    }

    void aRefusedUpdateLeavesTheItemAsItWas()
    {
        putBytes(m_accounts.toUtf8());
        m_store->keyring()->available = false;
        KeyChainService::updatePassword(m_service, m_account, QStringLiteral("{}"));
        QCOMPARE(stored(), std::optional<QByteArray>(m_accounts.toUtf8()));
        QCOMPARE(m_log, QStringList{"Unable to update the secret"});
    }

    void removing()
    {
        KeyChainService::removePassword(m_service, m_account);
        QCOMPARE(stored(), std::nullopt);
        putBytes(m_accounts.toUtf8());
        KeyChainService::removePassword(m_service, m_account, m_store.get());
        QCOMPARE(stored(), std::nullopt);
        QVERIFY(m_log.isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_KeyChainService)
#include "tst_KeyChainService.moc"
