#include "base/MemorySecureStore.h"

std::optional<QByteArray> MemorySecureStore::Keyring::item(const QString &service,
                                                           const QString &account) const
{
    QMutexLocker locker(&mutex);
    const auto found = items.constFind({service, account});
    if (found == items.constEnd())
        return std::nullopt;
    return *found;
}

MemorySecureStore::MemorySecureStore(std::shared_ptr<Keyring> keyring, QObject *parent)
    : SecureStore(parent), m_keyring(std::move(keyring))
{
}

bool MemorySecureStore::keyringAnswers()
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_memoryOnly)
            return false;
        QMutexLocker keyringLocker(&m_keyring->mutex);
        if (m_keyring->available)
            return true;
        m_memoryOnly = true;
    }
    emit secretsNotPersisted();
    return false;
}

void MemorySecureStore::load()
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_loaded)
            return;
    }
    if (keyringAnswers()) {
        QMutexLocker locker(&m_mutex);
        for (const QString &account : ownAccounts()) {
            if (const std::optional<QByteArray> secret = m_keyring->item(serviceName(), account))
                m_values.insert(account, QString::fromUtf8(*secret));
        }
    }
    {
        QMutexLocker locker(&m_mutex);
        m_loaded = true;
    }
    emit loaded();
}

bool MemorySecureStore::isLoaded() const
{
    QMutexLocker locker(&m_mutex);
    return m_loaded;
}

bool MemorySecureStore::isMemoryOnly() const
{
    QMutexLocker locker(&m_mutex);
    return m_memoryOnly;
}

std::optional<QString> MemorySecureStore::value(const QString &account) const
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_values.constFind(account);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

void MemorySecureStore::setValue(const QString &account, const QString &secret)
{
    {
        QMutexLocker locker(&m_mutex);
        m_values.insert(account, secret);
    }
    if (!keyringAnswers())
        return;
    QMutexLocker locker(&m_keyring->mutex);
    m_keyring->items.insert({serviceName(), account}, secret.toUtf8());
    ++m_keyring->changes;
}

void MemorySecureStore::remove(const QString &account)
{
    {
        QMutexLocker locker(&m_mutex);
        m_values.remove(account);
    }
    if (!keyringAnswers())
        return;
    QMutexLocker locker(&m_keyring->mutex);
    m_keyring->items.remove({serviceName(), account});
    ++m_keyring->changes;
}

void MemorySecureStore::readItem(const QString &service, const QString &account, ItemCompletion completion)
{
    ItemResult result;
    QMutexLocker locker(&m_keyring->mutex);
    if (!m_keyring->available) {
        result.errorString = QStringLiteral("No secret service");
    } else if (const auto found = m_keyring->items.constFind({service, account});
               found != m_keyring->items.constEnd()) {
        result.status = ItemResult::Status::ok;
        result.data = *found;
    } else {
        result.status = ItemResult::Status::notFound;
        result.errorString = QStringLiteral("Entry not found");
    }
    locker.unlock();
    if (completion)
        completion(result);
}

void MemorySecureStore::writeItem(const QString &service, const QString &account, const QString &text,
                                  ItemCompletion completion)
{
    ItemResult result;
    QMutexLocker locker(&m_keyring->mutex);
    if (m_keyring->available) {
        m_keyring->items.insert({service, account}, text.toUtf8());
        ++m_keyring->changes;
        result.status = ItemResult::Status::ok;
    } else {
        result.errorString = QStringLiteral("No secret service");
    }
    locker.unlock();
    if (completion)
        completion(result);
}

void MemorySecureStore::removeItem(const QString &service, const QString &account, ItemCompletion completion)
{
    ItemResult result;
    QMutexLocker locker(&m_keyring->mutex);
    if (m_keyring->available) {
        m_keyring->items.remove({service, account});
        ++m_keyring->changes;
        result.status = ItemResult::Status::ok;
    } else {
        result.errorString = QStringLiteral("No secret service");
    }
    locker.unlock();
    if (completion)
        completion(result);
}
