#pragma once

#include "server/app/Area.h"
#include "server/auth/Sessions.h"

#include <QJsonObject>

#include <any>

class Database;
class IdentityProviderArea;

// Sign-in and session: the organisation, its departments, roles and users, and the routes login,
// e-mail code sign-in (generate-code, verify-login), forgot-password, validate-token (the partner's
// hand-off), refresh-token and logout, the Microsoft and Google sign-in (google/authenticate,
// azure/authorize, with the demo identity provider's tokens), plus the users' profile pictures.
class AuthArea : public Area {
public:
    AuthArea(Database &database, Sessions &sessions);

    // Checks the tokens of the Microsoft and Google sign-in; without it those routes fail.
    void setIdentityProvider(const IdentityProviderArea *identity) { m_identity = identity; }

    QString name() const override { return QStringLiteral("auth"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // The user record as sign-in replies carry it (snake-case keys); empty when there is no such user.
    QJsonObject userRecord(qint64 userId, const QString &origin) const;

    // The sign-in code last sent to this address and not yet used; empty when there is none. Tests
    // read it through the test control, in place of the learner's mailbox.
    QString pendingLoginCode(const QString &email) const;
    // How long a sign-in code stays valid.
    static constexpr qint64 loginCodeLifetimeSeconds = 600;

private:
    // A sign-in whose password matched: who, and the device the form names.
    struct CheckedPassword {
        qint64 userId = 0;
        QString deviceToken;
        QString devicePlatform;
    };
    // The sign-in form checked against the stored password (the slow part of a sign-in, which reads
    // the users and writes nothing): the refusal, or who signs in.
    std::any checkPassword(const ServerRequest &request) const;
    // Starts the session of a checked sign-in.
    ServerReply login(const ServerRequest &request);
    ServerReply refreshToken(const ServerRequest &request);
    ServerReply logout(const ServerRequest &request);
    ServerReply generateCode(const ServerRequest &request);
    ServerReply verifyLogin(const ServerRequest &request);
    ServerReply forgotPassword(const ServerRequest &request);
    ServerReply validateToken(const ServerRequest &request);
    ServerReply googleSignIn(const ServerRequest &request);
    ServerReply microsoftSignIn(const ServerRequest &request);
    // Signs in the active user with this e-mail; `unknownStatus` and its text when there is none.
    ServerReply signedInByEmail(const QString &email, int unknownStatus, const QString &unknownMessage,
                                const ServerRequest &request, const QString &deviceToken,
                                const QString &devicePlatform);
    // A new session for the user and the signed-in user record carrying its token.
    ServerReply signedIn(qint64 userId, const ServerRequest &request, const QString &deviceToken,
                         const QString &devicePlatform);
    ServerReply avatar(const ServerRequest &request) const;

    Database &m_database;
    Sessions &m_sessions;
    const IdentityProviderArea *m_identity = nullptr;
};
