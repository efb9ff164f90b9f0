#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

class Database;

// The learner's badges and certificates for the profile's achievement screens. GET achievements is
// the learner's badge kinds (with counts and the latest day each was earned) and their certificate
// summary; GET my-certificates every certificate they earned, with its picture and document; GET
// badge/{id} the records of one badge kind. A learner the seed gives nothing gets no badges and no
// summary, and empty lists. The addresses the seed writes as paths on this server are sent whole.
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
    // The stored reply of `kind` ("achievements", "certificates" or "badge") and `key` for the learner.
    std::optional<QJsonValue> stored(qint64 userId, const QString &kind, qint64 key);

    Database &m_database;
};
