#include "server/auth/Sessions.h"

#include "server/app/Database.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace {

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

Sessions::Sessions(Database &database, qint64 lifetimeMs, qint64 graceMs)
    : m_database(database), m_lifetimeMs(lifetimeMs), m_graceMs(graceMs)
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
                           " device_platform TEXT NOT NULL DEFAULT '',"
                           // The token the last refresh replaced, until when it still works, and
                           // when it expires (calls with it need both; a refresh only the first).
                           " previous_digest BLOB,"
                           " previous_until INTEGER NOT NULL DEFAULT 0,"
                           " previous_expires_at INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("CREATE INDEX sessions_previous ON sessions (previous_digest)")};
}

QByteArray Sessions::digest(const QByteArray &token)
{
    // Every signed-in request is checked by its token's digest: one hasher per thread, used again.
    thread_local QCryptographicHash hasher(QCryptographicHash::Sha256);
    hasher.reset();
    hasher.addData(token);
    return hasher.result();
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
        {userId, digest(token), now() + m_lifetimeMs, now(),
         deviceToken.isNull() ? QStringLiteral("") : deviceToken,
         devicePlatform.isNull() ? QStringLiteral("") : devicePlatform});
    if (!inserted)
        return std::nullopt;
    return Issued{token, inserted->lastInsertId().toLongLong()};
}

std::optional<Router::Identity> Sessions::authenticate(const QByteArray &token) const
{
    const QByteArray presented = digest(token);
    const qint64 moment = now();
    quint64 forgotten = 0;
    quint64 generation = 0;
    {
        const QMutexLocker locker(&m_checkedLock);
        generation = m_database.generation();
        if (m_checkedGeneration != generation) {
            m_checked.clear();
            m_checkedGeneration = generation;
        }
        if (const auto known = m_checked.constFind(presented); known != m_checked.constEnd()) {
            if (moment < known->validUntil)
                return known->identity;
            m_checked.erase(known);
        }
        forgotten = m_forgotten;
    }
    auto query = m_database.run(
        QStringLiteral("SELECT sessions.id, sessions.user_id, token_digest = ?, expires_at, "
                       "previous_digest = ?, previous_until, previous_expires_at FROM sessions "
                       "JOIN users ON users.id = sessions.user_id "
                       "WHERE ended_at IS NULL AND users.is_active = 1 AND "
                       "((token_digest = ? AND expires_at > ?) OR "
                       "(previous_digest = ? AND previous_until > ? AND previous_expires_at > ?))"),
        {presented, presented, presented, moment, presented, moment, moment});
    if (!query || !query->next())
        return std::nullopt;
    const Router::Identity identity{query->value(1).toLongLong(), query->value(0).toLongLong()};
    // Until the current token expires, or the replaced one's grace or expiry ends.
    qint64 validUntil = 0;
    if (query->value(2).toBool())
        validUntil = query->value(3).toLongLong();
    if (query->value(4).toBool())
        validUntil =
            std::max(validUntil, std::min(query->value(5).toLongLong(), query->value(6).toLongLong()));
    const QMutexLocker locker(&m_checkedLock);
    if (m_forgotten != forgotten || m_checkedGeneration != generation)
        return identity;
    // Only tokens of live sessions are remembered, so the count stays small; a flood starts afresh.
    if (m_checked.size() >= 4096)
        m_checked.clear();
    m_checked.insert(presented, CheckedToken{identity, validUntil});
    return identity;
}

void Sessions::forgetCheckedTokens()
{
    const QMutexLocker locker(&m_checkedLock);
    ++m_forgotten;
    m_checked.clear();
}

std::optional<Sessions::Issued> Sessions::refresh(const QByteArray &token)
{
    if (token.isEmpty())
        return std::nullopt;
    const QByteArray presented = digest(token);
    auto query =
        m_database.run(QStringLiteral("SELECT sessions.id, token_digest = ? FROM sessions "
                                      "JOIN users ON users.id = sessions.user_id "
                                      "WHERE ended_at IS NULL AND users.is_active = 1 AND "
                                      "(token_digest = ? OR (previous_digest = ? AND previous_until > ?))"),
                       {presented, presented, presented, now()});
    if (!query || !query->next())
        return std::nullopt;
    forgetCheckedTokens();
    const qint64 sessionId = query->value(0).toLongLong();
    const bool current = query->value(1).toBool();
    const QByteArray fresh = newToken();
    // A refresh with the replaced token keeps that token's grace as it was: the client may lose this
    // reply too, and the token it never received needs none.
    const bool updated =
        current
            ? bool(m_database.run(
                  QStringLiteral("UPDATE sessions SET previous_digest = token_digest, previous_until = ?, "
                                 "previous_expires_at = expires_at, token_digest = ?, expires_at = ? "
                                 "WHERE id = ?"),
                  {now() + m_graceMs, digest(fresh), now() + m_lifetimeMs, sessionId}))
            : bool(m_database.run(
                  QStringLiteral("UPDATE sessions SET token_digest = ?, expires_at = ? WHERE id = ?"),
                  {digest(fresh), now() + m_lifetimeMs, sessionId}));
    if (!updated)
        return std::nullopt;
    return Issued{fresh, sessionId};
}

void Sessions::end(qint64 sessionId)
{
    forgetCheckedTokens();
    m_database.run(QStringLiteral("UPDATE sessions SET ended_at = ? WHERE id = ? AND ended_at IS NULL"),
                   {now(), sessionId});
}

int Sessions::expire(const QByteArray &token)
{
    forgetCheckedTokens();
    auto query = m_database.run(
        QStringLiteral("UPDATE sessions SET expires_at = ? WHERE token_digest = ? AND expires_at > ?"),
        {now() - 1, digest(token), now() - 1});
    auto replaced = m_database.run(
        QStringLiteral(
            "UPDATE sessions SET previous_until = ? WHERE previous_digest = ? AND previous_until > ?"),
        {now() - 1, digest(token), now() - 1});
    return (query ? query->numRowsAffected() : 0) + (replaced ? replaced->numRowsAffected() : 0);
}

int Sessions::expireAll(const QString &email)
{
    forgetCheckedTokens();
    // Replaced tokens in their grace period stop working too; only current tokens are counted.
    std::optional<Database::Rows> query;
    if (email.isEmpty()) {
        m_database.run(QStringLiteral("UPDATE sessions SET previous_until = ? WHERE previous_until > ?"),
                       {now() - 1, now() - 1});
        query = m_database.run(
            QStringLiteral("UPDATE sessions SET expires_at = ? WHERE ended_at IS NULL AND expires_at > ?"),
            {now() - 1, now() - 1});
    } else {
        m_database.run(QStringLiteral("UPDATE sessions SET previous_until = ? WHERE previous_until > ? AND "
                                      "user_id IN (SELECT id FROM users WHERE email = ? COLLATE NOCASE)"),
                       {now() - 1, now() - 1, email});
        query = m_database.run(QStringLiteral("UPDATE sessions SET expires_at = ? WHERE ended_at IS NULL AND "
                                              "expires_at > ? AND user_id IN "
                                              "(SELECT id FROM users WHERE email = ? COLLATE NOCASE)"),
                               {now() - 1, now() - 1, email});
    }
    return query ? query->numRowsAffected() : 0;
}
