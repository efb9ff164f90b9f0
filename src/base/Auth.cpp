#include "base/Auth.h"

#include "base/SecureStore.h"
#include "base/ZvCodableUserDefault.h"

#include <QMutex>

namespace {
ZvCodableUserDefault<User> storedUser()
{
    return ZvCodableUserDefault<User>(Auth::userKey());
}
ZvCodableUserDefault<QString> storedSessionServer()
{
    return ZvCodableUserDefault<QString>(Auth::sessionServerKey());
}

// A stored entry last decoded, beside the exact bytes it was decoded from. Every request reads the
// user (for its bearer token) and the session's server; an entry is decoded again only when its
// stored bytes differ, so whatever changes it (a sign-in, a sign-out, a refresh, an account switch, a
// reloaded or moved settings file, a direct write) is seen by the next read. Read as
// ZvCodableUserDefault reads: absent without an entry, for an entry that is not bytes, and for bytes
// that do not decode.
template <class Value> class DecodedEntry {
public:
    explicit DecodedEntry(QString key) : m_key(std::move(key)) {}

    std::optional<Value> value()
    {
        const QVariant stored = SettingsStore::standard().value(m_key);
        if (stored.metaType().id() != QMetaType::QByteArray)
            return std::nullopt;
        const QByteArray bytes = stored.toByteArray();
        {
            QMutexLocker locker(&m_mutex);
            if (m_filled && sameBytes(m_bytes, bytes))
                return m_value;
        }
        Result<Value, AnyError> decoded = JSONDecoder().decode<Value>(bytes);
        std::optional<Value> value;
        if (decoded.isSuccess())
            value = std::move(decoded.value());
        QMutexLocker locker(&m_mutex);
        m_filled = true;
        m_bytes = bytes;
        m_value = value;
        return value;
    }

    // Whether an entry is stored that decodes, without copying the value.
    bool decodes()
    {
        const QVariant stored = SettingsStore::standard().value(m_key);
        if (stored.metaType().id() != QMetaType::QByteArray)
            return false;
        {
            QMutexLocker locker(&m_mutex);
            if (m_filled && sameBytes(m_bytes, stored.toByteArray()))
                return m_value.has_value();
        }
        return value().has_value();
    }

private:
    static bool sameBytes(const QByteArray &a, const QByteArray &b)
    {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }

    const QString m_key;
    QMutex m_mutex;
    bool m_filled = false;
    QByteArray m_bytes;
    std::optional<Value> m_value;
};

DecodedEntry<User> &decodedUser()
{
    static DecodedEntry<User> entry(Auth::userKey());
    return entry;
}

DecodedEntry<QString> &decodedSessionServer()
{
    static DecodedEntry<QString> entry(Auth::sessionServerKey());
    return entry;
}

} // namespace

std::optional<User> Auth::user()
{
    std::optional<User> user = decodedUser().value();
    if (!user)
        return user;
    const SecureStore &secrets = SecureStore::shared();
    user->token = secrets.value(SecureStore::bearerTokenAccount());
    // A record an earlier build wrote may still hold the secret itself; it moves at the next write.
    if (user->linkedinCredentials) {
        if (const auto secret = secrets.value(SecureStore::linkedInClientSecretAccount()))
            user->linkedinCredentials->clientSecret = *secret;
    }
    return user;
}

void Auth::setUser(const std::optional<User> &user)
{
    SecureStore &secrets = SecureStore::shared();
    if (!user) {
        storedUser().setWrappedValue(std::nullopt);
        storedSessionServer().setWrappedValue(std::nullopt);
        secrets.remove(SecureStore::bearerTokenAccount());
        secrets.remove(SecureStore::linkedInClientSecretAccount());
        return;
    }
    // Secrets go to the secure store; the settings file keeps the rest of the record, same keys.
    secrets.setOrRemove(SecureStore::bearerTokenAccount(), user->token);
    std::optional<QString> clientSecret;
    if (user->linkedinCredentials && !user->linkedinCredentials->clientSecret.isEmpty())
        clientSecret = user->linkedinCredentials->clientSecret;
    secrets.setOrRemove(SecureStore::linkedInClientSecretAccount(), clientSecret);
    User withoutSecrets = *user;
    withoutSecrets.token.reset();
    if (withoutSecrets.linkedinCredentials)
        withoutSecrets.linkedinCredentials->clientSecret.clear();
    storedUser().setWrappedValue(withoutSecrets);
}

void Auth::modifyUser(const std::function<void(User &user)> &change)
{
    std::optional<User> user = Auth::user();
    if (user && change)
        change(*user);
    setUser(user);
}

bool Auth::hasStoredSession()
{
    return decodedUser().decodes();
}

std::optional<QString> Auth::token()
{
    // The token alone: the same answer as user()->token, without copying the record.
    if (!decodedUser().decodes())
        return std::nullopt;
    std::optional<QString> token = SecureStore::shared().value(SecureStore::bearerTokenAccount());
    if (!token || token->isEmpty())
        return std::nullopt;
    return token;
}

std::optional<QString> Auth::sessionServer()
{
    return decodedSessionServer().value();
}

void Auth::setSessionServer(const std::optional<QString> &server)
{
    storedSessionServer().setWrappedValue(server);
}
