#include "server/home/HomeArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseRows.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The feed's page size when the request names none, and the most it sends.
constexpr qint64 defaultPageSize = 10;
constexpr qint64 maxPageSize = 50;

} // namespace

QStringList HomeArea::schema() const
{
    return {QStringLiteral("CREATE TABLE home_feed (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
                           " created_at TEXT NOT NULL, body TEXT NOT NULL)")};
}

bool HomeArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    qint64 id = 0;
    for (const QJsonValue &value : seed.value(QLatin1String("feed")).toArray()) {
        QJsonObject item = value.toObject();
        ++id;
        item.insert(QStringLiteral("_id"), QStringLiteral("feed-%1").arg(id, 4, 10, QLatin1Char('0')));
        const QString createdAt = item.value(QLatin1String("created_at")).toString();
        if (!item.contains(QLatin1String("updated_at")))
            item.insert(QStringLiteral("updated_at"), createdAt);
        if (!database.run(text("INSERT INTO home_feed (id, user_id, created_at, body) VALUES (?, ?, ?, ?)"),
                          {id, item.value(QLatin1String("user_id")).toInteger(1), createdAt,
                           QJsonDocument(item).toJson(QJsonDocument::Compact)},
                          error))
            return false;
    }
    return true;
}

void HomeArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("getHomeFeed"), "GET",
                Router::mobile(QStringLiteral("/users/learning-home-feed")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return feed(request); }});
}

ServerReply HomeArea::feed(const ServerRequest &request) const
{
    QString error;
    const std::optional<ListRows::Paging> paging =
        ListRows::readPaging(request, defaultPageSize, maxPageSize, &error);
    if (!paging)
        return Envelope::validation(error);
    // Ordered by the time an item was made (the only order the feed asks for), then as seeded.
    const QString order = request.query.queryItemValue(QStringLiteral("order"))
                                      .compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0
                              ? text("DESC")
                              : text("ASC");
    const QVariantList values{*request.userId};
    const qint64 total =
        m_database.scalar(text("SELECT COUNT(*) FROM home_feed WHERE user_id = ?"), values).toLongLong();
    const QString select = text("SELECT body FROM home_feed WHERE user_id = ? ORDER BY created_at ") + order +
                           text(", id ") + order + text(" LIMIT ? OFFSET ?");
    QJsonArray data;
    for (const QJsonObject &item : ListRows::pageRows<QJsonObject>(
             m_database, m_repeat, request.routeName, select, values, *paging,
             [](auto &row) { return QJsonDocument::fromJson(row.value(0).toByteArray()).object(); })) {
        QJsonObject shown = item;
        shown.remove(QStringLiteral("user_id"));
        shown.insert(QStringLiteral("user_id"), *request.userId);
        data.append(CourseRows::withOrigin(shown, request.origin()));
    }
    return Envelope::ok(ListRows::pageObject(data, total, *paging, request.origin() + request.path()));
}
