#pragma once

#include "server/app/Area.h"

class AppInfoAnswer;
class Database;
struct ServerReply;
struct ServerRequest;

// What the signed-in host asks the platform each time it comes on screen: whether a newer build of
// the client is offered (the answer is switched through the test endpoints) and which course the
// learner visited last, from their enrolments, with the counts of their courses in progress and not
// yet started.
class HostChecksArea : public Area {
public:
    HostChecksArea(Database &database, const AppInfoAnswer &appInfo);

    QString name() const override { return QStringLiteral("hostchecks"); }
    QStringList schema() const override { return {}; }
    bool seed(Database &, const QJsonObject &, QString *) override { return true; }
    void addRoutes(Router &router) override;

    // The build the demo offers, and where.
    static constexpr int offeredVersionCode = 9999;

private:
    ServerReply appInfo(const ServerRequest &request) const;
    ServerReply lastVisitedCourse(const ServerRequest &request) const;

    Database &m_database;
    const AppInfoAnswer &m_appInfo;
};
