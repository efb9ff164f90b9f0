#include "server/home/HomeArea.h"
#include "server/app/SeedDates.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseRows.h"
#include "server/kit/JsonWriter.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The feed's page size when the request names none, and the most it sends.
constexpr qint64 defaultPageSize = 10;
constexpr qint64 maxPageSize = 50;

} // namespace

QStringList HomeArea::schema() const
{
    // Each item's body is kept as the feed sends it, its addresses written with the origin's mark.
    // A page reads through the index in its order, and counts from it.
    // Each item has its place in its learner's feed, oldest first (by the time it was made, then as
    // seeded): a page is a range of places, read through the index, however far into the feed.
    return {QStringLiteral(
                "CREATE TABLE home_feed (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
                " created_at TEXT NOT NULL, reply_body TEXT NOT NULL, place INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("CREATE INDEX home_feed_by_place ON home_feed (user_id, place)")};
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
        // The feed is the learner's own: an item names them.
        const qint64 userId = item.value(QLatin1String("user_id")).toInteger(1);
        item.insert(QStringLiteral("user_id"), userId);
        const QByteArray body = JsonWriter::of(CourseRows::withOrigin(item, CourseRows::originMark));
        if (JsonWriter::of(item).contains(CourseRows::originMark.toLatin1())) {
            *error = QStringLiteral("A feed item holds the origin's mark %1.").arg(CourseRows::originMark);
            return false;
        }
        if (!database.run(
                text("INSERT INTO home_feed (id, user_id, created_at, reply_body) VALUES (?, ?, ?, ?)"),
                {id, userId, createdAt, body}, error))
            return false;
    }
    return bool(
        database.run(text("UPDATE home_feed SET place = ranked.place FROM (SELECT id, ROW_NUMBER() OVER"
                          " (PARTITION BY user_id ORDER BY created_at, id) - 1 AS place FROM home_feed)"
                          " AS ranked WHERE ranked.id = home_feed.id"),
                     {}, error));
}

bool HomeArea::append(Database &database, qint64 userId, QJsonObject item)
{
    const qint64 id = database.scalar(text("SELECT COALESCE(MAX(id), 0) + 1 FROM home_feed")).toLongLong();
    const qint64 place =
        database.scalar(text("SELECT COALESCE(MAX(place) + 1, 0) FROM home_feed WHERE user_id = ?"), {userId})
            .toLongLong();
    const QDateTime now = SeedDates::now();
    const QString createdAt = now.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    item.insert(QStringLiteral("_id"), QStringLiteral("feed-%1").arg(id, 4, 10, QLatin1Char('0')));
    item.insert(QStringLiteral("user_id"), userId);
    item.insert(QStringLiteral("created_at"), createdAt);
    item.insert(QStringLiteral("updated_at"), createdAt);
    item.insert(QStringLiteral("feed_date"), now.toString(QStringLiteral("yyyy-MM-dd")));
    const QByteArray body = JsonWriter::of(CourseRows::withOrigin(item, CourseRows::originMark));
    return database
        .run(
            text("INSERT INTO home_feed (id, user_id, created_at, reply_body, place) VALUES (?, ?, ?, ?, ?)"),
            {id, userId, createdAt, body, place})
        .has_value();
}

void HomeArea::addRoutes(Router &router)
{
    // It only reads its table (and the repeat switch and its kept pages, which lock): it runs on the
    // worker threads, and a kept page goes out without one.
    Router::Route feed{QStringLiteral("getHomeFeed"),
                       "GET",
                       Router::mobile(QStringLiteral("/users/learning-home-feed")),
                       Router::Access::signedIn,
                       [this](const ServerRequest &request) {
                           return m_pages.get(
                               pageKey(request), [&] { return this->feed(request); },
                               [](const ServerReply &reply) { return reply.status == 200; });
                       },
                       true};
    feed.kept = [this](const ServerRequest &request) { return m_pages.find(pageKey(request)); };
    router.add(std::move(feed));
}

QByteArray HomeArea::pageKey(const ServerRequest &request) const
{
    QByteArray key = QByteArray::number(request.userId.value_or(0));
    key += '\n' + request.origin().toUtf8();
    key += '\n' + QByteArray::number(m_repeat.rowsFor(request.routeName));
    key += '\n' + request.encodedPath.toUtf8() + '?' + request.rawQuery.toUtf8();
    return key;
}

ServerReply HomeArea::feed(const ServerRequest &request) const
{
    QString error;
    const std::optional<ListRows::Paging> paging =
        ListRows::readPaging(request, defaultPageSize, maxPageSize, &error);
    if (!paging)
        return Envelope::validation(error);
    // Ordered by the time an item was made (the only order the feed asks for), then as seeded: a page
    // is the range of places from its offset, or, newest first, the range that ends at the learner's
    // count less its offset; the page's size and offset are bound last, as pageRows() binds them.
    const bool newestFirst = request.query.queryItemValue(QStringLiteral("order"))
                                 .compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
    const qint64 total = m_totals.get(
        QByteArray::number(*request.userId),
        [&] {
            return m_database
                .scalar(text("SELECT COUNT(*) FROM home_feed WHERE user_id = ?"), {*request.userId})
                .toLongLong();
        },
        [](qint64) { return true; });
    const QVariantList values{*request.userId, total};
    // The learner, the count, the page's size and its offset by number (?1 to ?4), so that the
    // range reads straight through the index in its order, without a sort.
    const QString select =
        text("SELECT f.reply_body FROM home_feed f WHERE f.user_id = ?1 AND ") +
        (newestFirst ? text("f.place < ?2 - ?4 AND f.place >= ?2 - ?4 - ?3 ORDER BY f.place DESC")
                     : text("f.place >= ?4 AND f.place < ?4 + ?3 ORDER BY f.place"));
    const QList<QByteArray> bodies =
        ListRows::pageRows<QByteArray>(m_database, m_repeat, request.routeName, select, values, *paging,
                                       [](auto &row) { return row.value(0).toByteArray(); });
    const QString origin = request.origin();
    return Envelope::ok([&](JsonWriter &out) {
        ListRows::writePage(out, bodies.size(), total, *paging, origin + request.path(),
                            [&](JsonWriter &rows) {
                                for (const QByteArray &body : bodies)
                                    rows.encoded(CourseRows::withOriginIn(body, origin));
                            });
    });
}
