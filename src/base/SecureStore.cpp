#include "base/SecureStore.h"

#include "base/KeychainSecureStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>

namespace {
std::atomic<SecureStore *> installedStore{nullptr};

SecureStore &keyringStore()
{
    static KeychainSecureStore *store = [] {
        auto *created = new KeychainSecureStore(SecureStore::serviceName());
        // Keyring jobs need an event loop: the store lives on the main thread.
        if (QCoreApplication *application = QCoreApplication::instance())
            created->moveToThread(application->thread());
        return created;
    }();
    return *store;
}
} // namespace

QStringList SecureStore::ownAccounts()
{
    return {bearerTokenAccount(), videoTokenAccount(), linkedInTokenAccount(), linkedInClientSecretAccount()};
}

SecureStore &SecureStore::shared()
{
    if (SecureStore *store = installedStore.load())
        return *store;
    return keyringStore();
}

void SecureStore::setShared(SecureStore *store)
{
    installedStore.store(store);
}

bool SecureStore::waitForLoaded(int timeoutMilliseconds)
{
    if (isLoaded())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &SecureStore::loaded, &loop, &QEventLoop::quit);
    timer.start(timeoutMilliseconds);
    if (!isLoaded())
        loop.exec();
    return isLoaded();
}

void SecureStore::setOrRemove(const QString &account, const std::optional<QString> &secret)
{
    if (secret)
        setValue(account, *secret);
    else
        remove(account);
}

void SecureStore::removeOwnSecrets()
{
    for (const QString &account : ownAccounts())
        remove(account);
}
