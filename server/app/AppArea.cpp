#include "server/app/AppArea.h"

#include "server/app/Database.h"
#include "server/kit/Router.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

void AppArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("permissions"), "GET",
                Router::mobile(QStringLiteral("/user-profile/permissions")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return permissions(request); }, true});
    router.add({QStringLiteral("updateLastActiveSession"), "PATCH",
                Router::mobile(QStringLiteral("/user/nudge-tracker")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return updateLastActiveSession(request); }});
}

ServerReply AppArea::permissions(const ServerRequest &request) const
{
    auto query = m_database.run(
        QStringLiteral(
            // A learner seeded with a list of their own (the host's tab rules) is answered that list, or
            // the one granted apart from their user record; everyone else their role's. A learner's own
            // capture guard stands before the organisation's.
            "SELECT COALESCE(shell_learners.granted_permissions, shell_learners.permissions, "
            "roles.permissions), "
            "roles.menu_permissions, "
            "organisation.course_time_tracking_enabled, "
            "COALESCE(users.prevent_screenshot_screenrecord, organisation.prevent_screenshot_screenrecord), "
            "organisation.prevent_copy_paste, organisation.vimeo_access_token, "
            "COALESCE(shell_learners.permissions_record, 1) "
            "FROM users JOIN roles ON roles.name = users.role CROSS JOIN organisation "
            "LEFT JOIN shell_learners ON shell_learners.user_id = users.id "
            "WHERE users.id = ?"),
        {*request.userId});
    if (!query || !query->next())
        return Envelope::failed(500, QStringLiteral("Server error"));
    // A learner the server keeps no permission record for.
    if (query->value(6).toInt() == 0)
        return Envelope::notFound();
    QJsonObject record{
        {QStringLiteral("permissions"), QJsonDocument::fromJson(query->value(0).toByteArray()).array()},
        {QStringLiteral("menu_permissions"), QJsonDocument::fromJson(query->value(1).toByteArray()).array()},
        {QStringLiteral("course_time_tracking_enabled"), query->value(2).toBool()},
        {QStringLiteral("content_protection"),
         QJsonObject{{QStringLiteral("prevent_screenshot_screenrecord"), query->value(3).toBool()},
                     {QStringLiteral("prevent_copy_paste"), query->value(4).toBool()}}}};
    if (!query->value(5).isNull())
        record.insert(QStringLiteral("vimeo_access_token"), query->value(5).toString());
    return Envelope::ok(record);
}

ServerReply AppArea::updateLastActiveSession(const ServerRequest &request)
{
    if (!m_database.run(QStringLiteral("UPDATE users SET last_active_at = ? WHERE id = ?"),
                        {QDateTime::currentMSecsSinceEpoch(), *request.userId}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(true, QStringLiteral("Last active session updated"));
}
