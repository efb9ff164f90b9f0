#include "server/search/SearchArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseRows.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTime>

using namespace ListRows;

namespace {

// The kinds, as the routes and the all-kinds reply name them.
const QString courseKind = QStringLiteral("course");
const QString pathKind = QStringLiteral("learning_path");
const QString bookKind = QStringLiteral("book");
const QString eventKind = QStringLiteral("event");
const QString snippetKind = QStringLiteral("snippet");
const QString topicKind = QStringLiteral("topics");

// How many hits of each kind the all-kinds reply carries (topics: more than the page shows).
constexpr qint64 allKindsHits = 5;
constexpr qint64 allKindsTopics = 10;

QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// What a hit is found by: its name, description and tags, in lower case (the route lowers the search
// text alike, so letter case never matters, beyond ASCII too).
QString haystackOf(const QJsonObject &hit, const QStringList &tags = {})
{
    QStringList parts{textOf(hit.value(QLatin1String("name"))),
                      textOf(hit.value(QLatin1String("description"))),
                      textOf(hit.value(QLatin1String("tag")))};
    for (const QJsonValue &tag : hit.value(QLatin1String("tags")).toArray())
        parts.append(textOf(tag));
    parts.append(tags);
    return parts.join(QLatin1Char('\n')).toLower();
}

// An event's day and start time ("yyyy-MM-dd", "HH:mm") as the search's UTC timestamp.
QJsonValue eventTimestamp(const QJsonObject &event)
{
    const QString day = textOf(event.value(QLatin1String("date")));
    if (day.size() != 10 || !QDate::fromString(day, QStringLiteral("yyyy-MM-dd")).isValid())
        return event.value(QLatin1String("date"));
    QTime start =
        QTime::fromString(textOf(event.value(QLatin1String("start_time"))), QStringLiteral("HH:mm"));
    if (!start.isValid())
        start = QTime(0, 0);
    return day + QLatin1Char('T') + start.toString(QStringLiteral("HH:mm:ss.zzz")) + QLatin1Char('Z');
}

QJsonObject namedHit(const QVariant &id, const QJsonObject &body)
{
    return QJsonObject{{QStringLiteral("id"), QJsonValue::fromVariant(id)},
                       {QStringLiteral("name"), body.value(QLatin1String("name"))},
                       // A book hit needs all three fields; the catalogue's books all have a name.
                       {QStringLiteral("description"), textOf(body.value(QLatin1String("description")))}};
}

} // namespace

QStringList SearchArea::schema() const
{
    return {text("CREATE TABLE search_hits (kind TEXT NOT NULL, position INTEGER NOT NULL,"
                 " haystack TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (kind, position))"),
            // The all-kinds replies seeded for a search text (in lower case), as they stand.
            text("CREATE TABLE search_all_replies (search TEXT PRIMARY KEY, body TEXT NOT NULL)")};
}

bool SearchArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    QHash<QString, qint64> positions;
    const auto add = [&](const QString &kind, const QJsonObject &hit, const QString &haystack) {
        return database
            .run(text("INSERT INTO search_hits (kind, position, haystack, body) VALUES (?, ?, ?, ?)"),
                 {kind, ++positions[kind], haystack, CourseRows::compact(hit)}, error)
            .has_value();
    };

    // What the other areas seed.
    std::optional<Database::Rows> rows = database.run(text(
        "SELECT c.id, c.name, c.description, (SELECT group_concat(t.name, ' ') FROM course_tags t"
        " WHERE t.course_id = c.id) FROM courses c WHERE c.is_published = 1 ORDER BY c.sort_order, c.id"));
    while (rows && rows->next()) {
        const QJsonObject hit{{QStringLiteral("id"), rows->value(0).toLongLong()},
                              {QStringLiteral("name"), rows->value(1).toString()},
                              {QStringLiteral("description"), rows->value(2).toString()}};
        if (!add(courseKind, hit, haystackOf(hit, {rows->value(3).toString()})))
            return false;
    }
    const auto fromBodies = [&](const QString &kind, const char *select) {
        std::optional<Database::Rows> bodies = database.run(text(select));
        while (bodies && bodies->next()) {
            const QJsonObject body = CourseRows::parseObject(bodies->value(1));
            if (!body.value(QLatin1String("name")).isString())
                continue;
            const QJsonObject hit = namedHit(bodies->value(0), body);
            if (!add(kind, hit, haystackOf(body)))
                return false;
        }
        return true;
    };
    if (!fromBodies(pathKind, "SELECT id, body FROM learning_paths WHERE refused_with = 0 ORDER BY id") ||
        !fromBodies(bookKind, "SELECT id, body FROM books WHERE status = 0 ORDER BY id"))
        return false;
    rows = database.run(text("SELECT id, body FROM events ORDER BY id"));
    while (rows && rows->next()) {
        const QJsonObject body = CourseRows::parseObject(rows->value(1));
        const QJsonObject hit{{QStringLiteral("id"), rows->value(0).toLongLong()},
                              {QStringLiteral("name"), body.value(QLatin1String("name"))},
                              {QStringLiteral("description"), body.value(QLatin1String("description"))},
                              {QStringLiteral("date"), eventTimestamp(body)},
                              {QStringLiteral("start_time"), body.value(QLatin1String("start_time"))},
                              {QStringLiteral("end_time"), body.value(QLatin1String("end_time"))}};
        if (!add(eventKind, hit, haystackOf(body)))
            return false;
    }
    rows =
        database.run(text("SELECT s.id, s.title, s.description, s.created_at, s.base_likes, s.media,"
                          " u.first_name || ' ' || u.last_name, s.author_id,"
                          " (SELECT group_concat(t.name, ' ') FROM snippet_tags t WHERE t.snippet_id = s.id)"
                          " FROM snippets s JOIN users u ON u.id = s.author_id"
                          " WHERE s.status = 'published' ORDER BY s.id"));
    while (rows && rows->next()) {
        const QJsonObject media = CourseRows::parseObject(rows->value(5));
        QJsonObject hit{{QStringLiteral("id"), rows->value(0).toLongLong()},
                        {QStringLiteral("description"), rows->value(2).toString()},
                        {QStringLiteral("created_user"), rows->value(6).toString()},
                        {QStringLiteral("created_user_image_url"),
                         QStringLiteral("/storage/avatars/%1.png").arg(rows->value(7).toLongLong())},
                        {QStringLiteral("updated_at"), rows->value(3).toString()},
                        {QStringLiteral("likes_count"), rows->value(4).toLongLong()},
                        {QStringLiteral("is_current_user_liked_the_post"), false}};
        for (const char *key :
             {"material_type", "material_url", "material_url_thumb", "material_details", "materials"})
            if (media.contains(QLatin1String(key)))
                hit.insert(QLatin1String(key), media.value(QLatin1String(key)));
        const QString haystack = haystackOf(hit, {rows->value(1).toString(), rows->value(8).toString()});
        if (!add(snippetKind, hit, haystack))
            return false;
    }
    // The tags the other areas carry, once each, as topics.
    QSet<QString> seenTags;
    rows = database.run(text("SELECT name FROM course_tags UNION SELECT name FROM event_tags"
                             " UNION SELECT name FROM snippet_tags ORDER BY 1"));
    qint64 topicId = 0;
    while (rows && rows->next()) {
        const QString tag = rows->value(0).toString();
        if (seenTags.contains(tag.toLower()))
            continue;
        seenTags.insert(tag.toLower());
        const QJsonObject hit{{QStringLiteral("id"), ++topicId}, {QStringLiteral("tag"), tag}};
        if (!add(topicKind, hit, haystackOf(hit)))
            return false;
    }

    const QJsonObject replies = seed.value(QLatin1String("all_replies")).toObject();
    for (auto reply = replies.begin(); reply != replies.end(); ++reply)
        if (!database
                 .run(text("INSERT INTO search_all_replies (search, body) VALUES (?, ?)"),
                      {reply.key().toLower(), CourseRows::compact(reply.value().toObject())}, error)
                 .has_value())
            return false;

    // The search seed's own hits, in the reply's own form.
    const QList<std::pair<QString, QString>> ownKinds{
        {QStringLiteral("courses"), courseKind},   {QStringLiteral("learning_paths"), pathKind},
        {QStringLiteral("books"), bookKind},       {QStringLiteral("events"), eventKind},
        {QStringLiteral("snippets"), snippetKind}, {QStringLiteral("topics"), topicKind}};
    for (const auto &[key, kind] : ownKinds)
        for (const QJsonValue &value : seed.value(key).toArray()) {
            QJsonObject hit = value.toObject();
            const QJsonArray tags = hit.take(QStringLiteral("tags")).toArray();
            QStringList tagTexts;
            for (const QJsonValue &tag : tags)
                tagTexts.append(textOf(tag));
            if (!add(kind, hit, haystackOf(hit, tagTexts)))
                return false;
        }
    return true;
}

void SearchArea::addRoutes(Router &router)
{
    const QList<std::pair<const char *, std::pair<const char *, QString>>> pages{
        {"globalSearchSnippet", {"/global-search/snippets", snippetKind}},
        {"globalSearchCourse", {"/global-search/courses", courseKind}},
        {"getGlobalSearchLP", {"/global-search/learning-paths", pathKind}},
        {"getGlobalSearchBook", {"/global-search/books", bookKind}},
        {"getGlobalSearchEvents", {"/global-search/events", eventKind}}};
    for (const auto &[name, route] : pages) {
        const QString kind = route.second;
        router.add({text(name), "GET", Router::mobile(text(route.first)), Router::Access::signedIn,
                    [this, kind](const ServerRequest &request) { return page(request, kind); }, true});
    }
    router.add({text("getGlobalSearchTopics"), "GET", Router::mobile(text("/global-search/topics")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return topics(request); },
                true});
    router.add({text("globalSearchAll"), "GET", Router::mobile(text("/global-search")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return all(request); },
                true});
}

namespace {

QString searchOf(const ServerRequest &request)
{
    return request.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).toLower();
}

} // namespace

QJsonObject SearchArea::withLiveMarks(QJsonObject hit, std::optional<qint64> userId) const
{
    const QJsonValue id = hit.value(QLatin1String("id"));
    if (!id.isDouble())
        return hit;
    std::optional<Database::Rows> row = m_database.run(
        text("SELECT s.base_likes + (SELECT COUNT(*) FROM snippet_likes l WHERE l.snippet_id = s.id),"
             " EXISTS (SELECT 1 FROM snippet_likes l WHERE l.snippet_id = s.id AND l.user_id = ?)"
             " FROM snippets s WHERE s.id = ?"),
        {userId.value_or(0), id.toInteger()});
    if (!row || !row->next())
        return hit;
    const QLatin1String count("likes_count");
    const QLatin1String mark("is_current_user_liked_the_post");
    if (hit.contains(count))
        hit.insert(count, row->value(0).toLongLong());
    if (hit.contains(mark) || row->value(1).toBool())
        hit.insert(mark, row->value(1).toBool());
    return hit;
}

QJsonArray SearchArea::hits(const QString &kind, const QString &search, qint64 limit, const QString &origin,
                            std::optional<qint64> userId) const
{
    QJsonArray found;
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT body FROM search_hits WHERE kind = ? AND haystack LIKE ? ESCAPE '\\'"
                            " ORDER BY position LIMIT ?"),
                       {kind, likePattern(search), limit});
    while (rows && rows->next()) {
        QJsonObject hit = CourseRows::withOrigin(CourseRows::parseObject(rows->value(0)), origin);
        found.append(kind == snippetKind ? withLiveMarks(hit, userId) : hit);
    }
    return found;
}

ServerReply SearchArea::page(const ServerRequest &request, const QString &kind) const
{
    QString error;
    // The server's page size; a "pageSize" item is ignored.
    const std::optional<Paging> paging = readPaging(request, 16, 0, &error);
    if (!paging)
        return Envelope::validation(error);
    const QString search = searchOf(request);
    // The kind's hits in their order, read once; a page reads its own hits alone.
    const QString order =
        text("SELECT position FROM search_hits WHERE kind = ? AND haystack LIKE ? ESCAPE '\\'"
             " ORDER BY position");
    const QVariantList values{kind, likePattern(search)};
    const auto page =
        keptPage<QByteArray>(m_listOrders, m_database, m_repeat, request.routeName, order, values,
                             text("SELECT position, body FROM search_hits WHERE kind = ? AND position IN"
                                  " (SELECT value FROM json_each(?))"),
                             {kind}, *paging, [](Database::Rows &row) { return row.value(1).toByteArray(); });
    if (!page)
        return Envelope::failed(500, QStringLiteral("Server error"));
    const auto &[total, bodies] = *page;
    const QString origin = request.origin();
    QJsonArray data;
    for (const QByteArray &body : bodies) {
        const QJsonObject hit = CourseRows::withOrigin(QJsonDocument::fromJson(body).object(), origin);
        data.append(kind == snippetKind ? withLiveMarks(hit, request.userId) : hit);
    }
    return Envelope::ok(pageObject(data, total, *paging, origin + request.path()));
}

ServerReply SearchArea::topics(const ServerRequest &request) const
{
    return Envelope::ok(hits(topicKind, searchOf(request), -1, request.origin(), request.userId));
}

ServerReply SearchArea::all(const ServerRequest &request) const
{
    const QString search = searchOf(request);
    const QString origin = request.origin();
    // A reply seeded for this text stands as it is: lists left out stay out.
    const QVariant seeded =
        m_database.scalar(text("SELECT body FROM search_all_replies WHERE search = ?"), {search});
    if (seeded.isValid())
        return Envelope::ok(CourseRows::withOrigin(CourseRows::parseObject(seeded), origin));
    QJsonObject result;
    for (const QString &kind : {bookKind, courseKind, eventKind, snippetKind, pathKind, topicKind})
        result.insert(kind, hits(kind, search, kind == topicKind ? allKindsTopics : allKindsHits, origin,
                                 request.userId));
    return Envelope::ok(result);
}
