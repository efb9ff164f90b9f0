#pragma once

#include "server/kit/Router.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

class Database;

// Sign-in sessions and their bearer tokens. A token is 32 random bytes (base64url); only its
// SHA-256 is stored, with the moment it expires. A session lives until logout: its token may
// expire, and an expired token of a live session can be exchanged for a new one (refresh), which
// replaces it. The replaced token still works for a short grace period, for calls and for a refresh:
// a client whose refresh reply was lost still holds it, and must not be signed out for that.
// Tokens that passed the check are remembered until they stop working, so that a call does not ask
// the database again; a refresh, a logout, an expiry and a new database forget them all. A token may
// be checked on any thread; the rest is done on the thread that made this.
class Sessions {
public:
    static constexpr qint64 defaultGraceMs = 60 * 1000;

    // How long a token works, and a replaced one still does, in milliseconds.
    Sessions(Database &database, qint64 lifetimeMs, qint64 graceMs = defaultGraceMs);

    static QStringList schema();

    struct Issued {
        QByteArray token;
        qint64 sessionId = 0;
    };

    std::optional<Issued> start(qint64 userId, const QString &deviceToken, const QString &devicePlatform);
    // The user and session of a token that is current and not expired, or that was replaced within
    // the grace period and has not expired.
    std::optional<Router::Identity> authenticate(const QByteArray &token) const;
    // A new token for the session of this one (expired or not, or replaced within the grace period);
    // nothing when the session has ended or the token is neither.
    std::optional<Issued> refresh(const QByteArray &token);
    void end(qint64 sessionId);
    // Makes the token expire now (and ends its grace period when it was replaced); its session stays
    // live. Returns how many tokens expired.
    int expire(const QByteArray &token);
    // Every live token, or those of one user (by e-mail).
    int expireAll(const QString &email = QString());

    qint64 lifetimeMs() const { return m_lifetimeMs; }
    qint64 graceMs() const { return m_graceMs; }
    static QByteArray digest(const QByteArray &token);

private:
    static QByteArray newToken();
    void forgetCheckedTokens();

    struct CheckedToken {
        Router::Identity identity;
        // The moment (ms since the epoch) it stops working.
        qint64 validUntil = 0;
    };

    Database &m_database;
    // Guards the remembered tokens.
    mutable QMutex m_checkedLock;
    mutable QHash<QByteArray, CheckedToken> m_checked;
    mutable quint64 m_checkedGeneration = 0;
    // Counts the times they were all forgotten: a check that read the database meanwhile may have
    // read it before, and remembers nothing.
    quint64 m_forgotten = 0;
    qint64 m_lifetimeMs;
    qint64 m_graceMs;
};
