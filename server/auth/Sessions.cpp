#include "server/auth/Sessions.h"

#include "server/app/Database.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

namespace {

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

Sessions::Sessions(Database &database, qint64 lifetimeSeconds)
    : m_database(database), m_lifetimeSeconds(lifetimeSeconds)
{
}

QStringList Sessions::schema()
{
    return {QStringLiteral("CREATE TABLE sessions ("
                           " id INTEGER PRIMARY KEY,"
                           " user_id INTEGER NOT NULL REFERENCES users(id),"
                           " token_digest BLOB NOT NULL UNIQUE,"
                           " expires_at INTEGER NOT NULL,"
                           " created_at INTEGER NOT NULL,"
                           " ended_at INTEGER,"
                           " device_token TEXT NOT NULL DEFAULT '',"
                           " device_platform TEXT NOT NULL DEFAULT '')")};
}

QByteArray Sessions::digest(const QByteArray &token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}

QByteArray Sessions::newToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::optional<Sessions::Issued> Sessions::start(qint64 userId, const QString &deviceToken,
                                                const QString &devicePlatform)
{
    const QByteArray token = newToken();
    const auto inserted = m_database.run(
        QStringLiteral("INSERT INTO sessions (user_id, token_digest, expires_at, created_at, device_token, "
                       "device_platform) VALUES (?, ?, ?, ?, ?, ?)"),
        {userId, digest(token), now() + m_lifetimeSeconds * 1000, now(),
         deviceToken.isNull() ? QStringLiteral("") : deviceToken,
         devicePlatform.isNull() ? QStringLiteral("") : devicePlatform});
    if (!inserted)
        return std::nullopt;
    return Issued{token, inserted->lastInsertId().toLongLong()};
}

std::optional<Router::Identity> Sessions::authenticate(const QByteArray &token) const
{
    auto query =
        m_database.run(QStringLiteral("SELECT sessions.id, sessions.user_id FROM sessions "
                                      "JOIN users ON users.id = sessions.user_id "
                                      "WHERE token_digest = ? AND ended_at IS NULL AND expires_at > ? "
                                      "AND users.is_active = 1"),
                       {digest(token), now()});
    if (!query || !query->next())
        return std::nullopt;
    return Router::Identity{query->value(1).toLongLong(), query->value(0).toLongLong()};
}

std::optional<Sessions::Issued> Sessions::refresh(const QByteArray &token)
{
    if (token.isEmpty())
        return std::nullopt;
    auto query =
        m_database.run(QStringLiteral("SELECT sessions.id FROM sessions "
                                      "JOIN users ON users.id = sessions.user_id "
                                      "WHERE token_digest = ? AND ended_at IS NULL AND users.is_active = 1"),
                       {digest(token)});
    if (!query || !query->next())
        return std::nullopt;
    const qint64 sessionId = query->value(0).toLongLong();
    const QByteArray fresh = newToken();
    if (!m_database.run(QStringLiteral("UPDATE sessions SET token_digest = ?, expires_at = ? WHERE id = ?"),
                        {digest(fresh), now() + m_lifetimeSeconds * 1000, sessionId}))
        return std::nullopt;
    return Issued{fresh, sessionId};
}

void Sessions::end(qint64 sessionId)
{
    m_database.run(QStringLiteral("UPDATE sessions SET ended_at = ? WHERE id = ? AND ended_at IS NULL"),
                   {now(), sessionId});
}

int Sessions::expire(const QByteArray &token)
{
    auto query = m_database.run(
        QStringLiteral("UPDATE sessions SET expires_at = ? WHERE token_digest = ? AND expires_at > ?"),
        {now() - 1, digest(token), now() - 1});
    return query ? query->numRowsAffected() : 0;
}

int Sessions::expireAll(const QString &email)
{
    std::optional<QSqlQuery> query;
    if (email.isEmpty()) {
        query = m_database.run(
            QStringLiteral("UPDATE sessions SET expires_at = ? WHERE ended_at IS NULL AND expires_at > ?"),
            {now() - 1, now() - 1});
    } else {
        query = m_database.run(QStringLiteral("UPDATE sessions SET expires_at = ? WHERE ended_at IS NULL AND "
                                              "expires_at > ? AND user_id IN "
                                              "(SELECT id FROM users WHERE email = ? COLLATE NOCASE)"),
                               {now() - 1, now() - 1, email});
    }
    return query ? query->numRowsAffected() : 0;
}
