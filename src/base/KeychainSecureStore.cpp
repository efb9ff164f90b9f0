#include "base/KeychainSecureStore.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QThread>

#include <memory>

#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcSecrets, "velmora.secrets", QtWarningMsg)

KeychainSecureStore::KeychainSecureStore(QString service, QObject *parent)
    : SecureStore(parent), m_service(std::move(service))
{
}

bool KeychainSecureStore::beginLoading(void (KeychainSecureStore::*again)())
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, again, Qt::QueuedConnection);
        return false;
    }
    {
        QMutexLocker locker(&m_mutex);
        if (m_loading || m_loaded)
            return false;
        m_loading = true;
        m_changedWhileLoading.clear();
    }
    if (m_memoryOnly) {
        finishLoading();
        return false;
    }
    // Without a session bus no secret service can answer: the store turns memory-only at once rather
    // than load the secret service's client (libsecret with GIO, their worker threads, about 3 MiB
    // before the first screen) only to hear that it cannot connect.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (namesNoReachableBus(bus)) {
        becomeMemoryOnly(QStringLiteral("no session bus at %1").arg(QString::fromLocal8Bit(bus)));
        return false;
    }
    return true;
}

void KeychainSecureStore::load()
{
    if (!beginLoading(&KeychainSecureStore::load))
        return;
    for (const QString &account : ownAccounts()) {
        ++m_pendingLoadReads;
        Operation read;
        read.kind = Operation::Kind::read;
        read.service = m_service;
        read.account = account;
        read.own = true;
        read.loading = true;
        enqueue(std::move(read));
    }
}

void KeychainSecureStore::loadForNoSession()
{
    if (!beginLoading(&KeychainSecureStore::loadForNoSession))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        becomeMemoryOnly(QStringLiteral("no session bus: %1").arg(bus.lastError().message()));
        return;
    }
    // The names the keyring backends answer under: the freedesktop secret service, else KDE's wallet.
    // Each is there when it runs now or when the bus can start it on the first call.
    static const QStringList services{QStringLiteral("org.freedesktop.secrets"),
                                      QStringLiteral("org.kde.kwalletd6"),
                                      QStringLiteral("org.kde.kwalletd5")};
    // The two answers, shared by their two handlers.
    struct Answers {
        int count = 0;
        bool found = false;
        QString failure;
    };
    auto answers = std::make_shared<Answers>();
    for (const char *method : {"ListNames", "ListActivatableNames"}) {
        const QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QLatin1String(method));
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, answers](QDBusPendingCallWatcher *call) {
                    call->deleteLater();
                    const QDBusPendingReply<QStringList> reply = *call;
                    if (reply.isError())
                        answers->failure = reply.error().message();
                    else
                        for (const QString &name : reply.value())
                            answers->found = answers->found || services.contains(name);
                    if (++answers->count < 2)
                        return;
                    if (answers->found)
                        finishLoading();
                    else
                        becomeMemoryOnly(answers->failure.isEmpty()
                                             ? QStringLiteral("no secret service on the session bus")
                                             : answers->failure);
                });
    }
}

bool KeychainSecureStore::namesNoReachableBus(const QByteArray &address)
{
    // Addresses are tried in turn, separated by ';'; each is "transport:key=value,..." with values
    // percent-escaped. Only a Unix socket path is checked; any other transport may reach a bus.
    bool anyAddress = false;
    for (const QByteArray &entry : address.split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        anyAddress = true;
        const qsizetype colon = entry.indexOf(':');
        if (colon < 0 || entry.left(colon) != "unix")
            return false;
        QByteArray path;
        for (const QByteArray &pair : entry.mid(colon + 1).split(',')) {
            const qsizetype equals = pair.indexOf('=');
            const QByteArray key = pair.left(equals);
            if (key == "path")
                path = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
            else if (key != "guid")
                return false;
        }
        if (path.isEmpty() || QFileInfo::exists(QString::fromLocal8Bit(path)))
            return false;
    }
    return anyAddress;
}

std::optional<QString> KeychainSecureStore::value(const QString &account) const
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_values.constFind(account);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

void KeychainSecureStore::setValue(const QString &account, const QString &secret)
{
    {
        QMutexLocker locker(&m_mutex);
        m_values.insert(account, secret);
        if (m_loading)
            m_changedWhileLoading.insert(account);
    }
    if (m_memoryOnly)
        return;
    Operation write;
    write.kind = Operation::Kind::write;
    write.service = m_service;
    write.account = account;
    write.text = secret;
    write.own = true;
    enqueue(std::move(write));
}

void KeychainSecureStore::remove(const QString &account)
{
    {
        QMutexLocker locker(&m_mutex);
        m_values.remove(account);
        if (m_loading)
            m_changedWhileLoading.insert(account);
    }
    if (m_memoryOnly)
        return;
    Operation removal;
    removal.kind = Operation::Kind::remove;
    removal.service = m_service;
    removal.account = account;
    removal.own = true;
    enqueue(std::move(removal));
}

void KeychainSecureStore::readItem(const QString &service, const QString &account, ItemCompletion completion)
{
    enqueue({Operation::Kind::read, service, account, QString(), false, false, std::move(completion)});
}

void KeychainSecureStore::writeItem(const QString &service, const QString &account, const QString &text,
                                    ItemCompletion completion)
{
    enqueue({Operation::Kind::write, service, account, text, false, false, std::move(completion)});
}

void KeychainSecureStore::removeItem(const QString &service, const QString &account,
                                     ItemCompletion completion)
{
    enqueue({Operation::Kind::remove, service, account, QString(), false, false, std::move(completion)});
}

void KeychainSecureStore::enqueue(Operation operation)
{
    // Jobs run on the store's thread; a caller on another thread hands the operation over in order.
    QMetaObject::invokeMethod(
        this,
        [this, operation = std::move(operation)]() mutable {
            if (operation.own && m_memoryOnly)
                return;
            m_queue.enqueue(std::move(operation));
            startNext();
        },
        Qt::AutoConnection);
}

void KeychainSecureStore::startNext()
{
    if (m_running || m_queue.isEmpty())
        return;
    const Operation operation = m_queue.dequeue();
    QKeychain::Job *job = nullptr;
    switch (operation.kind) {
    case Operation::Kind::read:
        job = new QKeychain::ReadPasswordJob(operation.service, this);
        break;
    case Operation::Kind::write: {
        auto *write = new QKeychain::WritePasswordJob(operation.service, this);
        write->setTextData(operation.text);
        job = write;
        break;
    }
    case Operation::Kind::remove:
        job = new QKeychain::DeletePasswordJob(operation.service, this);
        break;
    }
    // A secret never goes to a plain file, whatever the backend offers.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(operation.account);
    m_running = true;
    connect(job, &QKeychain::Job::finished, this, [this, operation](QKeychain::Job *finished) {
        m_running = false;
        finish(finished, operation);
        startNext();
    });
    job->start();
}

void KeychainSecureStore::finish(QKeychain::Job *job, const Operation &operation)
{
    const QKeychain::Error error = job->error();
    const bool notFound = error == QKeychain::EntryNotFound;
    const bool succeeded =
        error == QKeychain::NoError || (notFound && operation.kind == Operation::Kind::remove);

    if (!operation.own) {
        ItemResult result;
        result.status = succeeded  ? ItemResult::Status::ok
                        : notFound ? ItemResult::Status::notFound
                                   : ItemResult::Status::failed;
        if (!succeeded)
            result.errorString = job->errorString();
        if (succeeded && operation.kind == Operation::Kind::read)
            result.data = static_cast<QKeychain::ReadPasswordJob *>(job)->binaryData();
        if (operation.completion)
            operation.completion(result);
        return;
    }

    if (m_memoryOnly)
        return;
    if (!succeeded && !(notFound && operation.kind == Operation::Kind::read)) {
        becomeMemoryOnly(QStringLiteral("%1 (%2)").arg(job->errorString()).arg(int(error)));
        return;
    }
    if (!operation.loading)
        return;
    if (succeeded) {
        const QString secret = static_cast<QKeychain::ReadPasswordJob *>(job)->textData();
        QMutexLocker locker(&m_mutex);
        if (!m_changedWhileLoading.contains(operation.account))
            m_values.insert(operation.account, secret);
    }
    if (--m_pendingLoadReads == 0)
        finishLoading();
}

void KeychainSecureStore::becomeMemoryOnly(const QString &reason)
{
    qCWarning(lcSecrets).noquote() << "No secret service answers; secrets stay in memory until the app quits:"
                                   << reason;
    m_memoryOnly = true;
    QQueue<Operation> remaining;
    for (Operation &operation : m_queue)
        if (!operation.own)
            remaining.enqueue(std::move(operation));
    m_queue = std::move(remaining);
    m_pendingLoadReads = 0;
    emit secretsNotPersisted();
    bool loading = false;
    {
        QMutexLocker locker(&m_mutex);
        loading = m_loading;
    }
    if (loading)
        finishLoading();
}

void KeychainSecureStore::finishLoading()
{
    {
        QMutexLocker locker(&m_mutex);
        m_loading = false;
        m_changedWhileLoading.clear();
    }
    m_loaded = true;
    emit loaded();
}
