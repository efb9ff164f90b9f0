#pragma once

#include "base/SecureStore.h"

#include <QHash>
#include <QMutex>
#include <QQueue>
#include <QSet>

#include <atomic>

namespace QKeychain {
class Job;
}

// The secure store over the desktop's secret service (QtKeychain). Keyring operations run one at a
// time, in the order they were asked for, on the store's thread. A failure of the secret service
// (anything but "no such entry") makes the store memory-only for the rest of the process.
class KeychainSecureStore : public SecureStore {
    Q_OBJECT

public:
    explicit KeychainSecureStore(QString service = SecureStore::serviceName(), QObject *parent = nullptr);

    void load() override;
    // Asks the session bus whether a secret service runs or can be started, without loading the secret
    // service's client (libsecret with GIO and their worker threads) that a read needs.
    void loadForNoSession() override;
    bool isLoaded() const override { return m_loaded.load(); }
    bool isMemoryOnly() const override { return m_memoryOnly.load(); }

    std::optional<QString> value(const QString &account) const override;
    void setValue(const QString &account, const QString &secret) override;
    void remove(const QString &account) override;

    void readItem(const QString &service, const QString &account, ItemCompletion completion) override;
    void writeItem(const QString &service, const QString &account, const QString &text,
                   ItemCompletion completion) override;
    void removeItem(const QString &service, const QString &account, ItemCompletion completion) override;

    // True when the session bus address (DBUS_SESSION_BUS_ADDRESS's form) names only Unix sockets that
    // do not exist, so that no secret service can answer; false when some address may reach a bus,
    // and for an empty address (the bus library then looks in places of its own).
    static bool namesNoReachableBus(const QByteArray &address);

private:
    struct Operation {
        enum class Kind { read, write, remove };
        Kind kind = Kind::read;
        QString service;
        QString account;
        QString text;
        // One of this app's own secrets: a failure leaves the keyring for the process.
        bool own = false;
        // A read of load().
        bool loading = false;
        ItemCompletion completion;
    };

    // The opening of a load: on the store's thread (else `again` is queued there), once, and not when
    // the store is memory-only or no bus can be reached (it finishes or turns memory-only then). True
    // when the load goes on.
    bool beginLoading(void (KeychainSecureStore::*again)());
    void enqueue(Operation operation);
    void startNext();
    void finish(QKeychain::Job *job, const Operation &operation);
    void becomeMemoryOnly(const QString &reason);
    void finishLoading();

    const QString m_service;

    mutable QMutex m_mutex;
    QHash<QString, QString> m_values;
    // Secrets written while load() runs: what load() reads for them is older.
    QSet<QString> m_changedWhileLoading;
    bool m_loading = false;
    std::atomic<bool> m_loaded{false};
    std::atomic<bool> m_memoryOnly{false};

    // The store's thread only.
    QQueue<Operation> m_queue;
    bool m_running = false;
    int m_pendingLoadReads = 0;
};
