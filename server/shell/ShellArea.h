#pragma once

#include "server/app/Area.h"

// Learners whose user record differs from the organisation's in what the signed-in host reads: the
// learning home (only "v2" offers the home tab) and the permission list (lacking "browse_courses_all"
// or "view_profile_own", or no list at all). Each is an ordinary user of the auth area, with the demo
// learner's password; the auth area's user record takes these two fields from here when a row exists.
class ShellArea : public Area {
public:
    QString name() const override { return QStringLiteral("shell"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &) override {}
};
