#pragma once

#include "server/kit/Router.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Database;

// Sign-in sessions and their bearer tokens. A token is 32 random bytes (base64url); only its
// SHA-256 is stored, with the moment it expires. A session lives until logout: its token may
// expire, and an expired token of a live session can be exchanged for a new one (refresh), which
// replaces it.
class Sessions {
public:
    Sessions(Database &database, qint64 lifetimeSeconds);

    static QStringList schema();

    struct Issued {
        QByteArray token;
        qint64 sessionId = 0;
    };

    std::optional<Issued> start(qint64 userId, const QString &deviceToken, const QString &devicePlatform);
    // The user and session of a token that is current and not expired.
    std::optional<Router::Identity> authenticate(const QByteArray &token) const;
    // A new token for the session of this one (expired or not); nothing when the session has ended
    // or the token is not its current one.
    std::optional<Issued> refresh(const QByteArray &token);
    void end(qint64 sessionId);
    // Makes the token expire now; its session stays live. Returns how many tokens expired.
    int expire(const QByteArray &token);
    // Every live token, or those of one user (by e-mail).
    int expireAll(const QString &email = QString());

    qint64 lifetimeSeconds() const { return m_lifetimeSeconds; }
    static QByteArray digest(const QByteArray &token);

private:
    static QByteArray newToken();

    Database &m_database;
    qint64 m_lifetimeSeconds;
};
