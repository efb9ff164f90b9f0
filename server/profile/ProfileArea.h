#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QJsonArray>

class Database;

// The learner's own profile. GET user-profile is the seeded profile (a learner the seed does not
// describe gets one made from their account: name, e-mail, job title, nothing else), with the summary
// and tags the learner last saved. PATCH user-profile/update stores the summary and the expertise
// tags; it answers `false` for a tag outside the learner's list (their own or the organisation's), and 403
// without "edit_profile_own". GET leaderboard/me is the learner's standing for the asked timeline ("lifetime"
// and four others); GET profile/badges the badges earned most recently. Seeded paths are sent whole.
class ProfileArea : public Area {
public:
    explicit ProfileArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("profile"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    ServerReply profile(const ServerRequest &request);
    ServerReply update(const ServerRequest &request);
    ServerReply rank(const ServerRequest &request);
    ServerReply badges(const ServerRequest &request);
    // The stored reply of `kind` and `key` for the learner.
    std::optional<QJsonValue> stored(qint64 userId, const QString &kind, const QString &key);
    QJsonObject profileOf(qint64 userId, const QString &origin);
    // The tags the learner may choose from: their own list when the seed gives one, else the
    // organisation's.
    QJsonArray catalogueOf(qint64 userId);
    bool mayEdit(qint64 userId) const;

    Database &m_database;
};
