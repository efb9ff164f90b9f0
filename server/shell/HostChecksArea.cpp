#include "server/shell/HostChecksArea.h"

#include "server/app/Database.h"
#include "server/kit/Exchange.h"
#include "server/kit/Router.h"
#include "server/shell/AppInfoAnswer.h"

#include <QJsonObject>

HostChecksArea::HostChecksArea(Database &database, const AppInfoAnswer &appInfo)
    : m_database(database), m_appInfo(appInfo)
{
}

void HostChecksArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("checkForUpdate"), "GET", Router::mobile(QStringLiteral("/app-info")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return appInfo(request); }});
    router.add({QStringLiteral("lastVisitedCourse"), "GET",
                Router::mobile(QStringLiteral("/last-visited-course")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return lastVisitedCourse(request); }, true});
}

ServerReply HostChecksArea::appInfo(const ServerRequest &request) const
{
    const QString platform = request.query.queryItemValue(QStringLiteral("platform"), QUrl::FullyDecoded);
    if (platform.isEmpty() || !request.query.hasQueryItem(QStringLiteral("version_code")))
        return Envelope::validation(QStringLiteral("The platform and version code are required."));

    const QString &answer = m_appInfo.name();
    if (answer == QLatin1String("no-data"))
        return ServerReply::json(200, QJsonObject{{QStringLiteral("success"), true},
                                                  {QStringLiteral("message"), QStringLiteral("No update")}});
    QJsonObject update{{QStringLiteral("is_update_available"), answer != QLatin1String("none")},
                       {QStringLiteral("platform"), platform},
                       {QStringLiteral("release_note"), QStringLiteral("Faster course pages.")},
                       {QStringLiteral("released_on"), QStringLiteral("01-03-2026")},
                       {QStringLiteral("version_code"), offeredVersionCode}};
    if (answer != QLatin1String("none")) {
        if (answer != QLatin1String("unstated"))
            update.insert(QStringLiteral("mandatory_update"), answer.startsWith(QLatin1String("mandatory")));
        if (answer == QLatin1String("mandatory-other-scheme"))
            update.insert(QStringLiteral("build_url"), QStringLiteral("ftp://downloads.velmora.example/app"));
        else if (!answer.endsWith(QLatin1String("no-url")))
            update.insert(QStringLiteral("build_url"),
                          QStringLiteral("https://downloads.velmora.example/app"));
    }
    return Envelope::ok(update);
}

ServerReply HostChecksArea::lastVisitedCourse(const ServerRequest &request) const
{
    const qint64 user = request.userId.value_or(0);
    // In progress: visited or begun and not completed; yet to start: neither visited nor begun.
    const QString counts =
        QStringLiteral("SELECT"
                       " SUM(CASE WHEN (e.last_visited_at IS NOT NULL OR v.done > 0)"
                       "  AND NOT (c.item_count > 0 AND v.done >= c.item_count) THEN 1 ELSE 0 END),"
                       " SUM(CASE WHEN e.last_visited_at IS NULL AND v.done = 0 THEN 1 ELSE 0 END)"
                       " FROM course_enrolments e JOIN courses c ON c.id = e.course_id"
                       " JOIN (SELECT e2.course_id AS course_id, (SELECT COUNT(*) FROM course_item_progress p"
                       "  WHERE p.user_id = e2.user_id AND p.course_id = e2.course_id) AS done"
                       "  FROM course_enrolments e2 WHERE e2.user_id = ?) v ON v.course_id = e.course_id"
                       " WHERE e.user_id = ?");
    auto count = m_database.run(counts, {user, user});
    if (!count || !count->next())
        return Envelope::failed(500, QStringLiteral("The courses could not be counted."));
    QJsonObject reply{{QStringLiteral("in_progress"), count->value(0).toLongLong()},
                      {QStringLiteral("yet_to_start"), count->value(1).toLongLong()},
                      {QStringLiteral("id"), QJsonValue::Null}};

    auto last = m_database.run(
        QStringLiteral("SELECT c.id, c.name, c.type, c.is_archived, e.last_unit_id, e.last_item_id"
                       " FROM course_enrolments e JOIN courses c ON c.id = e.course_id"
                       " WHERE e.user_id = ? AND e.last_visited_at IS NOT NULL"
                       " ORDER BY e.last_visited_at DESC, c.id LIMIT 1"),
        {user});
    if (last && last->next()) {
        const auto optional = [](const QVariant &value) {
            return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toLongLong());
        };
        reply.insert(QStringLiteral("id"), last->value(0).toLongLong());
        reply.insert(QStringLiteral("name"), last->value(1).toString());
        reply.insert(QStringLiteral("type"), last->value(2).toString());
        reply.insert(QStringLiteral("is_archived"), last->value(3).toBool());
        reply.insert(QStringLiteral("last_visited_structure_primary_id"), optional(last->value(4)));
        reply.insert(QStringLiteral("last_visited_structure_secondary_id"), optional(last->value(5)));
    }
    return Envelope::ok(reply);
}
