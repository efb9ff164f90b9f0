#pragma once

#include "server/app/Area.h"
#include "server/auth/Sessions.h"

#include <QJsonObject>

class Database;

// Sign-in and session: the organisation, its departments, roles and users, and the routes login,
// refresh-token and logout, plus the users' profile pictures.
class AuthArea : public Area {
public:
    AuthArea(Database &database, Sessions &sessions);

    QString name() const override { return QStringLiteral("auth"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // The user record as sign-in replies carry it (snake-case keys); empty when there is no such user.
    QJsonObject userRecord(qint64 userId, const QString &origin) const;

private:
    ServerReply login(const ServerRequest &request);
    ServerReply refreshToken(const ServerRequest &request);
    ServerReply logout(const ServerRequest &request);
    ServerReply avatar(const ServerRequest &request) const;

    Database &m_database;
    Sessions &m_sessions;
};
