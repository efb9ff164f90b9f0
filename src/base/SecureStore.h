#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where the app's secrets live: the bearer token, the video service's token, the LinkedIn token and
// the LinkedIn client secret.
//
// The store keeps an in-memory copy of its own secrets, filled once by load() at start-up (before the
// root decides between the sign-in screens and the signed-in host), so the request road reads them
// synchronously from any thread. Writes change the copy at once and go through to the keyring in order.
//
// When no secret service answers (no session bus, no keyring), the store stays memory-only for the
// rest of the process: nothing secret is written anywhere, and secretsNotPersisted() is emitted once so
// the learner can be told that they will have to sign in again after quitting. Such a failure is never
// passed off as a success.
//
// Items that another program shares (the partner's account list) are read from the keyring every time
// and never copied into memory.
class SecureStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool memoryOnly READ isMemoryOnly NOTIFY secretsNotPersisted)

public:
    // The keyring service of this app's own secrets.
    static QString serviceName() { return QStringLiteral("velmora"); }
    // Accounts of this app's own secrets, under the keys the stored records use for them.
    static QString bearerTokenAccount() { return QStringLiteral("token"); }
    static QString videoTokenAccount() { return QStringLiteral("vimeoToken"); }
    static QString linkedInTokenAccount() { return QStringLiteral("LIAccessToken"); }
    // The LinkedIn client secret the server sends with the user; the stored user keeps the rest.
    static QString linkedInClientSecretAccount() { return QStringLiteral("linkedinClientSecret"); }
    // The secrets load() reads.
    static QStringList ownAccounts();

    // The process-wide store: the one installed by setShared(), else the keyring store.
    static SecureStore &shared();
    // Installs a store (tests install an in-memory one); nullptr goes back to the keyring store. The
    // caller keeps ownership.
    static void setShared(SecureStore *store);

    explicit SecureStore(QObject *parent = nullptr) : QObject(parent) {}

    // Reads the own secrets from the keyring into memory; emits loaded() when done. Calls after the
    // first do nothing.
    virtual void load() = 0;
    // The start's load when no session is stored: none of the own secrets belongs to anyone then (a
    // sign-out takes them all), so a store may skip reading them and only find out whether a secret
    // service is there to keep what a sign-in writes, memory-only as load() would be when none is.
    // Emits loaded() when done, like load(); by default it is load().
    virtual void loadForNoSession() { load(); }
    virtual bool isLoaded() const = 0;
    // Runs the event loop until loaded() or the time-out; whether the store is loaded.
    bool waitForLoaded(int timeoutMilliseconds = 30000);
    // True once no secret service answered; stays true for the process.
    virtual bool isMemoryOnly() const = 0;

    // Own secrets, from memory: safe from any thread.
    virtual std::optional<QString> value(const QString &account) const = 0;
    virtual void setValue(const QString &account, const QString &secret) = 0;
    virtual void remove(const QString &account) = 0;
    // Sets the secret, or removes it when absent.
    void setOrRemove(const QString &account, const std::optional<QString> &secret);
    // The bearer, video and LinkedIn tokens and the LinkedIn secret: what a sign-out takes away.
    void removeOwnSecrets();

    // The answer of an operation on a shared item.
    struct ItemResult {
        enum class Status { ok, notFound, failed };
        Status status = Status::failed;
        // The item's bytes (reads only).
        QByteArray data;
        // Why it failed, from the keyring (never containing the secret).
        QString errorString;
    };
    using ItemCompletion = std::function<void(const ItemResult &result)>;

    // Operations on an item of another service, straight on the keyring. The completion is called
    // exactly once on the store's thread, possibly before the call returns. Removing an item that
    // does not exist succeeds.
    virtual void readItem(const QString &service, const QString &account, ItemCompletion completion) = 0;
    virtual void writeItem(const QString &service, const QString &account, const QString &text,
                           ItemCompletion completion) = 0;
    virtual void removeItem(const QString &service, const QString &account, ItemCompletion completion) = 0;

signals:
    void loaded();
    // Emitted once: secrets from now on live in memory only and are lost when the app quits.
    void secretsNotPersisted();
};
