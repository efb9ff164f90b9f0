#include "server/announcement/AnnouncementArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseRows.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr qint64 pageSize = 10;

const QString listRoute = QStringLiteral("getAnnouncement");

QJsonObject parsedObject(const QVariant &text)
{
    return QJsonDocument::fromJson(text.toByteArray()).object();
}

} // namespace

QStringList AnnouncementArea::schema() const
{
    return {
        text("CREATE TABLE announcements (id INTEGER PRIMARY KEY, published_on TEXT NOT NULL,"
             " row TEXT NOT NULL, preview TEXT NOT NULL)"),
        // Ids the server refuses with a status of their own (404 deleted, 400, 422).
        text("CREATE TABLE announcement_refusals (id INTEGER PRIMARY KEY, status INTEGER NOT NULL)"),
        text("CREATE TABLE announcement_views (user_id INTEGER NOT NULL, announcement_id INTEGER NOT NULL,"
             " PRIMARY KEY (user_id, announcement_id))")};
}

bool AnnouncementArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    for (const QJsonValue &value : seed.value(QLatin1String("announcements")).toArray()) {
        const QJsonObject item = value.toObject();
        const qint64 id = item.value(QLatin1String("id")).toInteger();
        QJsonObject row{{QStringLiteral("id"), id},
                        {QStringLiteral("name"), item.value(QLatin1String("name"))},
                        {QStringLiteral("description"), item.value(QLatin1String("description"))},
                        {QStringLiteral("published_date"), item.value(QLatin1String("published_on"))},
                        {QStringLiteral("created_by"), item.value(QLatin1String("created_by"))}};
        QJsonObject preview = item;
        if (item.contains(QLatin1String("created_user_image_url")))
            row.insert(QStringLiteral("created_user_image_url"),
                       item.value(QLatin1String("created_user_image_url")));
        if (!database.run(
                text("INSERT INTO announcements (id, published_on, row, preview) VALUES (?, ?, ?, ?)"),
                {id, item.value(QLatin1String("published_on")).toString(),
                 QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact)),
                 QString::fromUtf8(QJsonDocument(preview).toJson(QJsonDocument::Compact))},
                error))
            return false;
    }
    const QJsonObject refusals = seed.value(QLatin1String("refused")).toObject();
    for (auto it = refusals.begin(); it != refusals.end(); ++it)
        if (!database.run(text("INSERT INTO announcement_refusals (id, status) VALUES (?, ?)"),
                          {it.key().toLongLong(), it.value().toInteger()}, error))
            return false;
    const QJsonObject viewed = seed.value(QLatin1String("viewed")).toObject();
    for (auto it = viewed.begin(); it != viewed.end(); ++it) {
        for (const QJsonValue &id : it.value().toArray())
            if (!database.run(text("INSERT INTO announcement_views (user_id, announcement_id) VALUES (?, ?)"),
                              {it.key().toLongLong(), id.toInteger()}, error))
                return false;
    }
    return true;
}

void AnnouncementArea::addRoutes(Router &router)
{
    router.add({listRoute, "GET", Router::mobile(QStringLiteral("/announcement/notifications")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return list(request); }});
    router.add({QStringLiteral("announcementPreview"), "GET",
                Router::mobile(QStringLiteral("/announcement/{id}/user-preview")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return preview(request); }});
}

qint64 AnnouncementArea::unseenCount(qint64 userId) const
{
    return m_database
        .scalar(text("SELECT COUNT(*) FROM announcements WHERE id NOT IN"
                     " (SELECT announcement_id FROM announcement_views WHERE user_id = ?)"),
                {userId})
        .toLongLong();
}

ServerReply AnnouncementArea::list(const ServerRequest &request)
{
    QString error;
    const std::optional<ListRows::Paging> paging = ListRows::readPaging(request, pageSize, 0, &error);
    if (!paging)
        return Envelope::validation(error);
    const bool unread = request.query.queryItemValue(QStringLiteral("type")) == QLatin1String("unread");
    const qint64 user = *request.userId;
    const QString where = unread ? QStringLiteral(" WHERE id NOT IN (SELECT announcement_id FROM "
                                                  "announcement_views WHERE user_id = ?)")
                                 : QString();
    const QVariantList whereValues = unread ? QVariantList{user} : QVariantList{};
    const qint64 total =
        m_database.scalar(QStringLiteral("SELECT COUNT(*) FROM announcements") + where, whereValues)
            .toLongLong();
    const auto rowsOfPage = [&](qint64 page) {
        QList<QJsonValue> rows;
        QVariantList values{user};
        values.append(whereValues);
        values.append(pageSize);
        values.append((page - 1) * pageSize);
        std::optional<Database::Rows> found = m_database.run(
            QStringLiteral("SELECT row, EXISTS (SELECT 1 FROM announcement_views WHERE user_id = ? AND "
                           "announcement_id = announcements.id) FROM announcements") +
                where + QStringLiteral(" ORDER BY published_on DESC, id DESC LIMIT ? OFFSET ?"),
            values);
        while (found && found->next()) {
            QJsonObject row = parsedObject(found->value(0));
            row.insert(QStringLiteral("viewed"), found->value(1).toBool());
            rows.append(CourseRows::withOrigin(QJsonValue(row), request.origin()));
        }
        return rows;
    };
    QJsonArray rows;
    for (const QJsonValue &row : ListRows::withRepeatedRows(m_repeat, listRoute, *paging, rowsOfPage))
        rows.append(row);
    return Envelope::ok(QJsonObject{
        {QStringLiteral("announcement"),
         ListRows::pageObject(rows, total, ListRows::Paging{paging->page, pageSize},
                              request.origin() + QStringLiteral("/api/mobile/announcement/notifications"))},
        {QStringLiteral("unseen_count"), unseenCount(user)}});
}

ServerReply AnnouncementArea::preview(const ServerRequest &request)
{
    bool number = false;
    const qint64 id = request.parameter(QStringLiteral("id")).toLongLong(&number);
    if (!number)
        return Envelope::notFound();
    const QVariant refused =
        m_database.scalar(text("SELECT status FROM announcement_refusals WHERE id = ?"), {id});
    if (refused.isValid() && !refused.isNull()) {
        const int status = refused.toInt();
        if (status == 404)
            return Envelope::notFound();
        return Envelope::failed(status, status == 422 ? QStringLiteral("This announcement is not for you.")
                                                      : QStringLiteral("This announcement is archived."));
    }
    const QVariant stored = m_database.scalar(text("SELECT preview FROM announcements WHERE id = ?"), {id});
    if (!stored.isValid() || stored.isNull())
        return Envelope::notFound();
    m_database.run(text("INSERT OR IGNORE INTO announcement_views (user_id, announcement_id) VALUES (?, ?)"),
                   {*request.userId, id});
    QJsonObject announcement = parsedObject(stored);
    announcement = CourseRows::withOrigin(announcement, request.origin());
    CourseRows::withMediaHost(announcement, request.origin(),
                              m_mediaHostPort ? m_mediaHostPort() : quint16(0),
                              QLatin1String("material_details"));
    return Envelope::ok(announcement);
}
