#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

class Database;

// App start-up and global state: the permission record of the signed-in user and the report of the
// learner's active session (the nudge tracker).
class AppArea : public Area {
public:
    explicit AppArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("app"); }
    QStringList schema() const override { return {}; }
    bool seed(Database &, const QJsonObject &, QString *) override { return true; }
    void addRoutes(Router &router) override;

private:
    ServerReply permissions(const ServerRequest &request) const;
    ServerReply updateLastActiveSession(const ServerRequest &request);

    Database &m_database;
};
