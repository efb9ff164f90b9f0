// The shared item's calls wait for the real secret service (testsupport/with-keyring.sh gives a
// private one), or answer at once when there is none; VELMORA_SECRET_SERVICE says which.

#include "auth/KeyChainService.h"
#include "base/KeychainSecureStore.h"
#include "kit/Console.h"

#include <QtTest>

class itst_KeyChainService : public QObject {
    Q_OBJECT

    const QString m_service = QStringLiteral("velmora-itest-partner");
    const QString m_account = QStringLiteral("myAccount");
    QStringList m_log;

    static bool withKeyring()
    {
        return qEnvironmentVariable("VELMORA_SECRET_SERVICE") == QLatin1String("keyring");
    }

private slots:
    void init()
    {
        m_log.clear();
        // The keychain's lines are read here; they are off unless switched on.
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=true"));
        Console::setSink([this](const QString &line) { m_log.append(line); });
    }

    void cleanup() { Console::setSink({}); }

    void theItemsWholeLife()
    {
        KeychainSecureStore store;
        KeyChainService::removePassword(m_service, m_account, &store);
        QCOMPARE(KeyChainService::loadPassword(m_service, m_account, &store),
                 std::optional<QString>(QString()));
        if (!withKeyring()) {
            QVERIFY(m_log.last().startsWith("Nothing was retrieved from the keychain. Status code "));
            KeyChainService::updatePassword(m_service, m_account, QStringLiteral("{}"), &store);
            QCOMPARE(m_log.last(), QStringLiteral("Unable to update the secret"));
            return;
        }
        QCOMPARE(m_log.last(), QStringLiteral("Nothing was retrieved from the keychain. Status code -25300"));

        // An update needs the item; a save makes it and never replaces it.
        KeyChainService::updatePassword(m_service, m_account, QStringLiteral("{}"), &store);
        QCOMPARE(KeyChainService::loadPassword(m_service, m_account, &store),
                 std::optional<QString>(QString()));
        const QString accounts = QStringLiteral("{\"SharedData_learn.example\":[]}");
        KeyChainService::savePassword(m_service, m_account, accounts, &store);
        KeyChainService::savePassword(m_service, m_account, QStringLiteral("{}"), &store);
        QCOMPARE(KeyChainService::loadPassword(m_service, m_account, &store),
                 std::optional<QString>(accounts));
        KeyChainService::updatePassword(m_service, m_account, QStringLiteral("{}"), &store);
        QCOMPARE(KeyChainService::loadPassword(m_service, m_account, &store),
                 std::optional<QString>(QStringLiteral("{}")));

        KeyChainService::removePassword(m_service, m_account, &store);
        KeyChainService::removePassword(m_service, m_account, &store);
        QCOMPARE(KeyChainService::loadPassword(m_service, m_account, &store),
                 std::optional<QString>(QString()));
        for (const QString &line : std::as_const(m_log))
            QVERIFY2(!line.contains("SharedData"), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(itst_KeyChainService)
#include "itst_KeyChainService.moc"
