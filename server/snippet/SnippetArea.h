#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

class Database;

// Learning snippets: the posts learners share, and their reports to the platform.
class SnippetArea : public Area {
public:
    explicit SnippetArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("snippet"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    ServerReply addSnippet(const ServerRequest &request);
    ServerReply postReport(const ServerRequest &request);

    Database &m_database;
};
