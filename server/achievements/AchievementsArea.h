#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

class Database;

// The learner's badges and certificates for the profile's achievement screens. GET achievements is
// the learner's badge kinds (with counts and the latest day each was earned) and their certificate
// summary; GET my-certificates every certificate they earned, with its picture and document; GET
// badge/{id} the records of one badge kind. A learner the seed gives nothing gets no badges and no
// summary, and empty lists. The addresses the seed writes as paths on this server are sent whole.
//
// The leaderboards: GET leaderboard/my-group and leaderboard/parent-group/{id} page ("page", "pageSize",
// "timeline") through the colleagues the seed's "leaderboard" block makes (about 150, in groups under
// the one organisation, with credits per period: ties, whole and fractional credits, one beyond 64
// bits), best first. The signed-in learner stands where leaderboard/me puts them for that period and
// board, under the id it gives; a learner that route gives no group has an empty group board, and
// one without a rank there (or rank 0) is not on the board. Only the organisation's own id is a
// parent group (404 otherwise).
class AchievementsArea : public Area {
public:
    explicit AchievementsArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("achievements"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    ServerReply achievements(const ServerRequest &request);
    ServerReply certificates(const ServerRequest &request);
    ServerReply badge(const ServerRequest &request);
    ServerReply leaderBoard(const ServerRequest &request, bool parentGroup);
    // The stored reply of `kind` ("achievements", "certificates" or "badge") and `key` for the learner.
    std::optional<QJsonValue> stored(qint64 userId, const QString &kind, qint64 key);

    Database &m_database;
};
