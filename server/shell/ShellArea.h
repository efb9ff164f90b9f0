#pragma once

#include "server/app/Area.h"

class Database;

// Learners whose user record differs from the organisation's in what the signed-in host reads: the
// learning home (only "v2" offers the home tab) and the permission list (lacking "browse_courses_all",
// "view_profile_own" or one Browse category's permission, or no list at all), and a learner for whom
// the permissions call keeps no record ("permissions_record": false). Each is an ordinary user of the
// auth area, with the demo learner's password; the auth area's user record takes these fields from here
// when a row exists.
// The Browse lists answer 403 to a learner whose granted permissions lack the list's permission (the
// course list only for the Browse statuses, "all" and "recent").
class ShellArea : public Area {
public:
    explicit ShellArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("shell"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // Whether the learner's granted permissions (their own list, else their role's) name `permission`.
    bool grants(qint64 userId, const QString &permission) const;

private:
    Database &m_database;
};
