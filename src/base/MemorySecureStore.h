#pragma once

#include "base/SecureStore.h"

#include <QHash>
#include <QMutex>
#include <QPair>

#include <memory>

// The secure store's in-memory double for tests. Its keyring is a plain object that outlives the
// store: give a second store the same keyring and load() it to model a restart of the app. A keyring
// marked unavailable behaves like a desktop without a secret service. Everything happens at once:
// load() emits loaded() before it returns and item completions run before the call returns.
class MemorySecureStore : public SecureStore {
    Q_OBJECT

public:
    struct Keyring {
        mutable QMutex mutex;
        // (service, account) -> bytes.
        QHash<QPair<QString, QString>, QByteArray> items;
        bool available = true;
        // Writes and removals that reached the keyring.
        int changes = 0;

        std::optional<QByteArray> item(const QString &service, const QString &account) const;
    };

    explicit MemorySecureStore(std::shared_ptr<Keyring> keyring = std::make_shared<Keyring>(),
                               QObject *parent = nullptr);

    std::shared_ptr<Keyring> keyring() const { return m_keyring; }

    void load() override;
    bool isLoaded() const override;
    bool isMemoryOnly() const override;

    std::optional<QString> value(const QString &account) const override;
    void setValue(const QString &account, const QString &secret) override;
    void remove(const QString &account) override;

    void readItem(const QString &service, const QString &account, ItemCompletion completion) override;
    void writeItem(const QString &service, const QString &account, const QString &text,
                   ItemCompletion completion) override;
    void removeItem(const QString &service, const QString &account, ItemCompletion completion) override;

private:
    // Whether the keyring can be used; the first time it cannot, the store turns memory-only.
    bool keyringAnswers();

    std::shared_ptr<Keyring> m_keyring;
    mutable QMutex m_mutex;
    QHash<QString, QString> m_values;
    bool m_loaded = false;
    bool m_memoryOnly = false;
};
