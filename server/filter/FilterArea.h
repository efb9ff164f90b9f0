#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QJsonArray>
#include <QString>

class Database;

// The options of the catalogue lists' filter sheets: the masters listing of categories (the course
// area's, with more of this seed's and their sub-categories) and levels, each learner's course, event
// and snippet tags, the learners who posted snippets, and the groups and teams each learner belongs to
// (asked for as "groupTeams"). A learner the seed lists with no entries
// gets empty lists. The seed's reply forms make some learners' replies odd on purpose, for the
// client's tests: "both" (the payload under "result" and another under "data"), "wrong_type" (one
// field of the wrong type) and "no_payload" (an envelope without either).
class FilterArea : public Area {
public:
    explicit FilterArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("filter"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // Whether the learner belongs to the group or team (the audiences a post may be restricted to).
    static bool isMember(Database &database, qint64 groupId, qint64 userId);

private:
    ServerReply listing(const ServerRequest &request) const;
    // The listing asked for "groupTeams": the learner's own groups and teams.
    ServerReply groupTeams(const ServerRequest &request) const;
    // One of the learner's option lists ("course", "event", "snippet" tags or "posted_users").
    ServerReply options(const ServerRequest &request, const QString &kind) const;
    // The reply of a payload in the learner's reply form for the route.
    ServerReply reply(const ServerRequest &request, const QJsonValue &payload, const QJsonValue &other,
                      const QJsonValue &wronglyTyped) const;
    QJsonArray optionList(qint64 userId, const QString &kind) const;

    Database &m_database;
};
