#include "auth/KeyChainService.h"

#include "base/SecureStore.h"
#include "kit/Console.h"

#include <QEventLoop>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

namespace {

// How long a keyring call may take before it counts as failed (the secret service may be asking the
// learner to unlock the keyring).
constexpr int keyringTimeoutMilliseconds = 60000;

SecureStore &storeOr(SecureStore *store)
{
    return store ? *store : SecureStore::shared();
}

// Runs one item operation and waits for its answer. The keyring answers through the event loop, so
// the wait runs it; an answer that comes after the time-out is dropped.
SecureStore::ItemResult
waitFor(const std::function<void(const SecureStore::ItemCompletion &completion)> &operation)
{
    struct Pending {
        bool done = false;
        SecureStore::ItemResult result;
        QEventLoop *loop = nullptr;
    };
    const auto pending = std::make_shared<Pending>();
    operation([pending](const SecureStore::ItemResult &result) {
        if (pending->done)
            return;
        pending->done = true;
        pending->result = result;
        if (pending->loop)
            pending->loop->quit();
    });
    if (!pending->done) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(keyringTimeoutMilliseconds);
        pending->loop = &loop;
        loop.exec();
        pending->loop = nullptr;
        if (!pending->done) {
            pending->done = true;
            pending->result = {};
            pending->result.errorString = QStringLiteral("The keyring did not answer in time");
        }
    }
    return pending->result;
}

SecureStore::ItemResult read(const QString &service, const QString &account, SecureStore *store)
{
    SecureStore &secrets = storeOr(store);
    return waitFor([&](const SecureStore::ItemCompletion &completion) {
        secrets.readItem(service, account, completion);
    });
}

SecureStore::ItemResult write(const QString &service, const QString &account, const QString &data,
                              SecureStore *store)
{
    SecureStore &secrets = storeOr(store);
    return waitFor([&](const SecureStore::ItemCompletion &completion) {
        secrets.writeItem(service, account, data, completion);
    });
}

} // namespace

void KeyChainService::savePassword(const QString &service, const QString &account, const QString &data,
                                   SecureStore *store)
{
    // The item's value is the partner's account list: only which item is meant reaches the log.
    Console::print(lcAuth, QStringLiteral("Adding keychain item %1/%2").arg(service, account));
    const SecureStore::ItemResult existing = read(service, account, store);
    if (existing.status != SecureStore::ItemResult::Status::notFound)
        return;
    write(service, account, data, store);
}

std::optional<QString> KeyChainService::loadPassword(const QString &service, const QString &account,
                                                     SecureStore *store)
{
    const SecureStore::ItemResult result = read(service, account, store);
    if (result.status != SecureStore::ItemResult::Status::ok) {
        const int status = result.status == SecureStore::ItemResult::Status::notFound ? itemNotFoundStatus
                                                                                      : keyringFailedStatus;
        Console::print(lcAuth,
                       QStringLiteral("Nothing was retrieved from the keychain. Status code %1").arg(status));
        return QString();
    }
    if (result.data.isEmpty())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(result.data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

void KeyChainService::updatePassword(const QString &service, const QString &account, const QString &data,
                                     SecureStore *store)
{
    // An update changes an item that is there; it never makes one.
    const SecureStore::ItemResult existing = read(service, account, store);
    if (existing.status != SecureStore::ItemResult::Status::ok ||
        write(service, account, data, store).status != SecureStore::ItemResult::Status::ok)
        Console::print(lcAuth, QStringLiteral("Unable to update the secret"));
}

void KeyChainService::removePassword(const QString &service, const QString &account, SecureStore *store)
{
    SecureStore &secrets = storeOr(store);
    waitFor([&](const SecureStore::ItemCompletion &completion) {
        secrets.removeItem(service, account, completion);
    });
}
