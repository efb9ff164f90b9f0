#include "server/topic/TopicArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseRows.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

using namespace ListRows;

namespace {

// The seed's arrays, one per list.
const QStringList &kinds()
{
    static const QStringList names{text("courses"), text("events"), text("snippets"), text("learning_paths"),
                                   text("books")};
    return names;
}

qint64 integerAt(const QJsonObject &row, const QString &path)
{
    QJsonValue value = row;
    for (const QString &key : path.split(QLatin1Char('/')))
        value = value.toObject().value(key);
    return value.toInteger(-1);
}

// The keys a kind's rows carry their category and level under.
QString categoryKey(const QString &kind)
{
    if (kind == QLatin1String("courses"))
        return text("course_category_id");
    if (kind == QLatin1String("books"))
        return text("book_category_id");
    return text("category_id");
}

QString levelKey(const QString &kind)
{
    if (kind == QLatin1String("courses"))
        return text("course_level_id");
    if (kind == QLatin1String("books"))
        return text("book_level/id");
    return text("learning_path_level/id");
}

bool matchesAny(qint64 value, const QList<qint64> &ids)
{
    return ids.isEmpty() || ids.contains(value);
}

QStringList tagsOf(Database &database, const QString &sql, qint64 id)
{
    QStringList tags;
    std::optional<Database::Rows> rows = database.run(sql, {id});
    while (rows && rows->next())
        tags.append(rows->value(0).toString());
    return tags;
}

// The rows of the other areas, as a topic list sends them: a topic page lists whatever carries its
// tag, so a course, event, snippet or book of the catalogue shows under each of its own tags, and a
// tap on it opens the real item.
QList<QJsonObject> catalogueCourses(Database &database)
{
    QList<QJsonObject> found;
    // Only what every learner may see: a team's own courses and unpublished or archived ones stay out.
    std::optional<Database::Rows> rows = database.run(
        text("SELECT c.id, c.name, c.type, c.access_right, c.published_on, c.description, c.credit_score,"
             " c.new_status, c.has_cover, c.category_id, k.name, c.level_id, l.name FROM courses c"
             " JOIN course_categories k ON k.id = c.category_id JOIN course_levels l ON l.id = c.level_id"
             " WHERE c.department_id IS NULL AND c.is_published = 1 AND c.is_archived = 0 ORDER BY c.id"));
    while (rows && rows->next()) {
        const qint64 id = rows->value(0).toLongLong();
        const QString cover = rows->value(8).toBool()
                                  ? QStringLiteral("/storage/course-media/cover-%1.png").arg(id)
                                  : QString();
        QJsonObject course{{"id", id},
                           {"name", rows->value(1).toString()},
                           {"course_type", rows->value(2).toString()},
                           {"access_right", rows->value(3).toString()},
                           {"is_published", true},
                           {"description", rows->value(5).toString()},
                           {"image_url", cover},
                           {"image_url_small", cover},
                           {"course_category_id", rows->value(9).toLongLong()},
                           {"course_category", rows->value(10).toString()},
                           {"course_level_id", rows->value(11).toLongLong()},
                           {"course_level", rows->value(12).toString()},
                           {"is_enrolled", false},
                           {"progress", 0},
                           {"new_status", rows->value(7).toBool()}};
        CourseRows::insertIfSet(course, text("published_on"), rows->value(4));
        CourseRows::insertIfSet(course, text("credit_score"), rows->value(6));
        found.append(course);
    }
    for (QJsonObject &course : found)
        course.insert(QStringLiteral("tags"),
                      QJsonArray::fromStringList(tagsOf(
                          database, text("SELECT name FROM course_tags WHERE course_id = ? ORDER BY rowid"),
                          course.value(QLatin1String("id")).toInteger())));
    return found;
}

QList<QJsonObject> catalogueEvents(Database &database)
{
    QList<QJsonObject> found;
    std::optional<Database::Rows> rows = database.run(text("SELECT body FROM events ORDER BY id"));
    while (rows && rows->next()) {
        const QJsonObject stored = QJsonDocument::fromJson(rows->value(0).toByteArray()).object();
        QJsonObject event;
        for (const char *key : {"id", "name", "type", "description", "image_thumb_url", "is_mandatory",
                                "date", "start_time", "end_time", "tags"})
            if (stored.contains(QLatin1String(key)))
                event.insert(QLatin1String(key), stored.value(QLatin1String(key)));
        const QString state = stored.value(QLatin1String("registration")).toString();
        const QJsonValue registerValue =
            state == QLatin1String("closed")        ? QJsonValue("ERR_REGISTRATION_CLOSED")
            : state == QLatin1String("unavailable") ? QJsonValue("ERR_EVENT_UNAVAILABLE")
                                                    : QJsonValue(true);
        event.insert(QStringLiteral("is_registered"), false);
        event.insert(QStringLiteral("can"),
                     QJsonObject{{"assign_as_todo", true}, {"view", true}, {"register", registerValue}});
        found.append(event);
    }
    return found;
}

// Whether every video source a snippet names is one the topic list's rows know; a post with another
// (a video service the app does not play) is left out of the topic lists rather than failing the page.
bool knownSources(const QJsonValue &value)
{
    static const QStringList known{text("vimeo"), text("youtube"), text("mediaserver"), text("upload")};
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            if (!knownSources(element))
                return false;
        return true;
    }
    if (!value.isObject())
        return true;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("source") && !known.contains(it.value().toString()))
            return false;
        if (!knownSources(it.value()))
            return false;
    }
    return true;
}

QList<QJsonObject> catalogueSnippets(Database &database)
{
    QList<QJsonObject> found;
    std::optional<Database::Rows> rows = database.run(
        text("SELECT s.id, s.author_id, s.description, s.created_at, s.media,"
             " s.base_likes + (SELECT COUNT(*) FROM snippet_likes k WHERE k.snippet_id = s.id),"
             " u.first_name || ' ' || u.last_name FROM snippets s LEFT JOIN users u ON u.id = s.author_id"
             " WHERE s.status = 'published' ORDER BY s.id"));
    while (rows && rows->next()) {
        const QJsonObject media = QJsonDocument::fromJson(rows->value(4).toByteArray()).object();
        if (!knownSources(media))
            continue;
        QJsonObject snippet = media;
        snippet.insert(QStringLiteral("id"), rows->value(0).toLongLong());
        snippet.insert(QStringLiteral("created_by"), rows->value(1).toLongLong());
        snippet.insert(QStringLiteral("description"), rows->value(2).toString());
        snippet.insert(QStringLiteral("created_at"), rows->value(3).toString());
        snippet.insert(QStringLiteral("likes_count"), rows->value(5).toLongLong());
        CourseRows::insertIfSet(snippet, text("created_user_name"), rows->value(6));
        snippet.insert(QStringLiteral("created_by_logged_in_user"), false);
        snippet.insert(QStringLiteral("is_current_user_liked_the_post"), false);
        found.append(snippet);
    }
    for (QJsonObject &snippet : found)
        snippet.insert(
            QStringLiteral("tags"),
            QJsonArray::fromStringList(
                tagsOf(database, text("SELECT name FROM snippet_tags WHERE snippet_id = ? ORDER BY rowid"),
                       snippet.value(QLatin1String("id")).toInteger())));
    return found;
}

// The learning paths area's rows, when the server has one: the paths every learner may open (none the
// platform refuses), counting their courses and activities.
QList<QJsonObject> catalogueLearningPaths(Database &database)
{
    QList<QJsonObject> found;
    const QVariant columns = database.scalar(
        text("SELECT COUNT(*) FROM pragma_table_info('learning_paths') WHERE name IN ('id', 'refused_with',"
             " 'body')"));
    if (columns.toInt() != 3)
        return found;
    std::optional<Database::Rows> rows =
        database.run(text("SELECT body FROM learning_paths WHERE refused_with = 0 ORDER BY id"));
    while (rows && rows->next()) {
        const QJsonObject stored = QJsonDocument::fromJson(rows->value(0).toByteArray()).object();
        if (!stored.value(QLatin1String("published")).toBool(true))
            continue;
        qint64 courses = 0;
        qint64 activities = 0;
        for (const QJsonValue &item : stored.value(QLatin1String("items")).toArray()) {
            const QString type = item.toObject().value(QLatin1String("type")).toString();
            courses += type == QLatin1String("course") ? 1 : 0;
            activities += type == QLatin1String("learning_activity") ? 1 : 0;
        }
        QJsonArray tags;
        for (const QJsonValue &tag : stored.value(QLatin1String("tags")).toArray())
            tags.append(tag.isObject() ? tag.toObject().value(QLatin1String("tag")) : tag);
        const QString image = stored.value(QLatin1String("image")).toString();
        found.append(QJsonObject{{"id", stored.value(QLatin1String("id"))},
                                 {"name", stored.value(QLatin1String("name"))},
                                 {"description", stored.value(QLatin1String("description"))},
                                 {"image_url", image},
                                 {"image_url_small", image},
                                 {"access_right", "open"},
                                 {"is_published", true},
                                 {"is_available", stored.value(QLatin1String("is_available")).toBool(true)},
                                 {"is_enrolled", false},
                                 {"progress", 0},
                                 {"new_status", false},
                                 {"items_count", QJsonObject{{"course", courses}, {"activity", activities}}},
                                 {"tags", tags}});
    }
    return found;
}

QList<QJsonObject> catalogueBooks(Database &database)
{
    QList<QJsonObject> found;
    // The readable books only: an archived or restricted one would open on its refusal.
    std::optional<Database::Rows> rows =
        database.run(text("SELECT body FROM books WHERE status = 0 ORDER BY id"));
    while (rows && rows->next()) {
        const QJsonObject stored = QJsonDocument::fromJson(rows->value(0).toByteArray()).object();
        QJsonObject book;
        for (const char *key : {"id", "name", "description", "access_right", "image_url", "is_published"})
            if (stored.contains(QLatin1String(key)))
                book.insert(QLatin1String(key), stored.value(QLatin1String(key)));
        book.insert(QStringLiteral("image_url_small"), stored.value(QLatin1String("image_url")));
        book.insert(QStringLiteral("status"), QStringLiteral("published"));
        book.insert(QStringLiteral("is_available"), true);
        book.insert(QStringLiteral("is_archived"), false);
        const QJsonObject category = stored.value(QLatin1String("category")).toObject();
        if (!category.isEmpty()) {
            book.insert(QStringLiteral("book_category_id"), category.value(QLatin1String("id")));
            book.insert(QStringLiteral("category_name"), category.value(QLatin1String("name")));
        }
        const QJsonObject subcategory = stored.value(QLatin1String("subcategory")).toObject();
        if (!subcategory.isEmpty())
            book.insert(QStringLiteral("book_subcategory"), subcategory.value(QLatin1String("name")));
        if (stored.value(QLatin1String("book_level")).isObject())
            book.insert(QStringLiteral("book_level"), stored.value(QLatin1String("book_level")));
        // The book keeps its tags as {id, tag}; a topic row carries the names.
        QJsonArray tags;
        for (const QJsonValue &tag : stored.value(QLatin1String("tags")).toArray())
            tags.append(tag.isObject() ? tag.toObject().value(QLatin1String("tag")) : tag);
        book.insert(QStringLiteral("tags"), tags);
        found.append(book);
    }
    return found;
}

// The rows of a long list: `count` copies of the pattern `row`, the first with the id `first_id` and
// each the next, "{n}" in its texts the row's number (from 1), and the `variants` merged over them in
// turn (the first over row 1, the second over row 2, …).
QList<QJsonObject> patternRows(const QJsonObject &many)
{
    const qint64 count = many.value(QLatin1String("count")).toInteger();
    const qint64 firstId = many.value(QLatin1String("first_id")).toInteger();
    const QJsonObject pattern = many.value(QLatin1String("row")).toObject();
    const QJsonArray variants = many.value(QLatin1String("variants")).toArray();
    QList<QJsonObject> rows;
    for (qint64 n = 0; n < count; ++n) {
        QJsonObject row;
        for (auto it = pattern.begin(); it != pattern.end(); ++it) {
            QJsonValue value = it.value();
            if (value.isString())
                value = value.toString().replace(QLatin1String("{n}"), QString::number(n + 1));
            row.insert(it.key(), value);
        }
        if (!variants.isEmpty()) {
            const QJsonObject variant = variants.at(n % variants.size()).toObject();
            for (auto it = variant.begin(); it != variant.end(); ++it)
                row.insert(it.key(), it.value());
        }
        row.insert(QStringLiteral("id"), firstId + n);
        rows.append(row);
    }
    return rows;
}

} // namespace

QStringList TopicArea::schema() const
{
    return {
        // `body`: the row as the list sends it; `position` the list's order.
        text("CREATE TABLE topic_rows (kind TEXT NOT NULL, position INTEGER NOT NULL, body TEXT NOT NULL,"
             " PRIMARY KEY (kind, position))"),
        text("CREATE TABLE topic_row_tags (kind TEXT NOT NULL, position INTEGER NOT NULL,"
             " tag TEXT NOT NULL COLLATE NOCASE)"),
        // A row's tags, as a list asks whether the row carries its topic.
        text("CREATE INDEX topic_row_tags_by_row ON topic_row_tags (kind, position)"),
        // Every tag with its id, in the order first seen; `subscribed` the learners who follow it.
        text("CREATE TABLE topic_tags (id INTEGER PRIMARY KEY, tag TEXT NOT NULL UNIQUE COLLATE NOCASE,"
             " description TEXT NOT NULL DEFAULT '', is_featured INTEGER NOT NULL DEFAULT 0,"
             " refused_status INTEGER)"),
        text("CREATE TABLE topic_subscriptions (tag_id INTEGER NOT NULL, user_id INTEGER NOT NULL,"
             " PRIMARY KEY (tag_id, user_id))"),
    };
}

bool TopicArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const auto insert = [&](const QString &kind, qint64 position, const QJsonObject &row) {
        if (!database.run(text("INSERT INTO topic_rows (kind, position, body) VALUES (?, ?, ?)"),
                          {kind, position, QJsonDocument(row).toJson(QJsonDocument::Compact)}, error))
            return false;
        for (const QJsonValue &tag : row.value(QLatin1String("tags")).toArray())
            if (!database.run(text("INSERT INTO topic_row_tags (kind, position, tag) VALUES (?, ?, ?)"),
                              {kind, position, tag.toString()}, error))
                return false;
        return true;
    };
    // The topic's own rows come first, then those of the areas seeded before it.
    const QHash<QString, QList<QJsonObject>> catalogue{
        {text("courses"), catalogueCourses(database)},
        {text("events"), catalogueEvents(database)},
        {text("snippets"), catalogueSnippets(database)},
        {text("learning_paths"), catalogueLearningPaths(database)},
        {text("books"), catalogueBooks(database)}};
    QHash<QString, qint64> positions;
    for (const QString &kind : kinds()) {
        qint64 position = 0;
        for (const QJsonValue &row : seed.value(kind).toArray())
            if (!insert(kind, ++position, row.toObject()))
                return false;
        // The long lists: rows made from a pattern, so the seed stays short.
        for (const QJsonObject &row :
             patternRows(seed.value(QLatin1String("many")).toObject().value(kind).toObject()))
            if (!insert(kind, ++position, row))
                return false;
        for (const QJsonObject &row : catalogue.value(kind))
            if (!insert(kind, ++position, row))
                return false;
        positions.insert(kind, position);
    }
    // The rows listed after every other, so that the tags they bring come after every tag seen before
    // and no tag id moves.
    const QJsonObject later = seed.value(QLatin1String("later")).toObject();
    for (const QString &kind : kinds())
        for (const QJsonValue &row : later.value(kind).toArray())
            if (!insert(kind, ++positions[kind], row.toObject()))
                return false;
    QList<QJsonObject> snippetPosts;
    for (const QJsonValue &row : later.value(QLatin1String("snippets")).toArray())
        snippetPosts.append(row.toObject());
    // Then the topics of their own: rows as written, then long lists made from a pattern.
    const QJsonObject last = seed.value(QLatin1String("last")).toObject();
    for (const QString &kind : kinds()) {
        QList<QJsonObject> rows;
        for (const QJsonValue &row : last.value(QLatin1String("rows")).toObject().value(kind).toArray())
            rows.append(row.toObject());
        rows.append(patternRows(last.value(QLatin1String("many")).toObject().value(kind).toObject()));
        for (const QJsonObject &row : std::as_const(rows))
            if (!insert(kind, ++positions[kind], row))
                return false;
        if (kind == QLatin1String("snippets"))
            snippetPosts.append(rows);
    }
    // The tabs' topics, after those: their own rows, then the long lists made from a pattern, each set's
    // "tag" its rows' one tag.
    const QJsonObject tabTopics = seed.value(QLatin1String("tab_topics")).toObject();
    for (const QString &kind : kinds())
        for (const QJsonValue &row : tabTopics.value(QLatin1String("rows")).toObject().value(kind).toArray())
            if (!insert(kind, ++positions[kind], row.toObject()))
                return false;
    QJsonArray sets = tabTopics.value(QLatin1String("sets")).toArray();
    for (const QJsonValue &value : seed.value(QLatin1String("tab_screen_sets")).toArray())
        sets.append(value);
    for (const QJsonValue &value : std::as_const(sets)) {
        const QJsonObject set = value.toObject();
        const QString kind = set.value(QLatin1String("kind")).toString();
        for (QJsonObject row : patternRows(set)) {
            if (set.contains(QLatin1String("tag")))
                row.insert(QStringLiteral("tags"), QJsonArray{set.value(QLatin1String("tag"))});
            if (!insert(kind, ++positions[kind], row))
                return false;
            if (kind == QLatin1String("snippets"))
                snippetPosts.append(row);
        }
    }
    // Their snippets are posts of the snippet routes too, so a helpful mark on one is taken; Browse
    // does not list them ("assigned"), as they are there for the topic pages.
    for (const QJsonObject &row : std::as_const(snippetPosts)) {
        const QJsonObject media{{"materials", row.value(QLatin1String("materials"))}};
        if (!database.run(text("INSERT OR IGNORE INTO snippets (id, author_id, title, description, status,"
                               " media) VALUES (?, ?, ?, ?, 'assigned', ?)"),
                          {row.value(QLatin1String("id")).toInteger(),
                           row.value(QLatin1String("created_by")).toInteger(),
                           row.value(QLatin1String("created_user_name")).toString(),
                           row.value(QLatin1String("description")).toString(),
                           QJsonDocument(media).toJson(QJsonDocument::Compact)},
                          error))
            return false;
    }
    // The seed's own tags first (with their descriptions and followers), then every other tag a row
    // carries, each once whatever its case.
    for (const QJsonValue &value : seed.value(QLatin1String("tags")).toArray()) {
        const QJsonObject tag = value.toObject();
        if (!database.run(text("INSERT INTO topic_tags (tag, description, is_featured) VALUES (?, ?, ?)"),
                          {tag.value(QLatin1String("tag")).toString(),
                           tag.value(QLatin1String("description")).toString(),
                           tag.value(QLatin1String("is_featured")).toBool() ? 1 : 0},
                          error))
            return false;
        for (const QJsonValue &user : tag.value(QLatin1String("subscribed_by")).toArray())
            if (!database.run(text("INSERT INTO topic_subscriptions (tag_id, user_id) SELECT id, ? FROM"
                                   " topic_tags WHERE tag = ?"),
                              {user.toInteger(), tag.value(QLatin1String("tag")).toString()}, error))
                return false;
    }
    if (!database.run(text("INSERT OR IGNORE INTO topic_tags (tag) SELECT tag FROM topic_row_tags"
                           " GROUP BY tag COLLATE NOCASE ORDER BY MIN(rowid)"),
                      {}, error))
        return false;
    // The descriptions of the topics of their own, whose ids come after every other tag's.
    for (const QJsonValue &value : last.value(QLatin1String("tags")).toArray()) {
        const QJsonObject tag = value.toObject();
        if (!database.run(text("UPDATE topic_tags SET description = ? WHERE tag = ?"),
                          {tag.value(QLatin1String("description")).toString(),
                           tag.value(QLatin1String("tag")).toString()},
                          error))
            return false;
    }
    // Topics whose summary the server refuses with a status (a retired topic), after every other tag so
    // that no id moves.
    for (const QJsonValue &value : seed.value(QLatin1String("refused_tags")).toArray()) {
        const QJsonObject tag = value.toObject();
        if (!database.run(
                text("INSERT INTO topic_tags (tag, refused_status) VALUES (?, ?)"),
                {tag.value(QLatin1String("tag")).toString(), tag.value(QLatin1String("status")).toInt()},
                error))
            return false;
    }
    return true;
}

void TopicArea::addRoutes(Router &router)
{
    struct Form {
        const char *route;
        const char *ending;
        const char *kind;
    };
    for (const Form &form : {Form{"topicLandingCourses", "landing-courses", "courses"},
                             Form{"topicLandingEvents", "landing-events", "events"},
                             Form{"topicLandingSnippets", "landing-snippets", "snippets"},
                             Form{"topicLandingLearningPaths", "landing-learning-path", "learning_paths"},
                             Form{"topicLandingBooks", "landing-books", "books"}}) {
        const QString kind = text(form.kind);
        const QString tail = text("/tags/{name}/") + text(form.ending);
        const auto handler = [this, kind](const ServerRequest &request) { return list(request, kind); };
        // The editions ask under both forms: the mobile API's, and "/api/tags/…" without "mobile".
        // They only read the tables: they run on the worker threads.
        router.add({text(form.route), "GET", Router::mobile(tail), Router::Access::signedIn, handler, true});
        router.add({text(form.route), "GET", text("/api") + tail, Router::Access::signedIn, handler, true});
    }
    router.add({text("topicLandingsTags"), "GET", Router::mobile(text("/tags/{name}/landing")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return landing(request); },
                true});
    // A toggle writes: it runs on the server's own thread.
    router.add({text("tagSubscribe"), "GET", Router::mobile(text("/tags/{id}/subscription")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return subscription(request); }});
}

QJsonArray TopicArea::rowsOf(const QString &kind, const QString &tag, const QString &origin) const
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT r.body FROM topic_rows r WHERE r.kind = ? AND EXISTS (SELECT 1 FROM topic_row_tags t"
             " WHERE t.kind = r.kind AND t.position = r.position AND t.tag = ?) ORDER BY r.position"),
        {kind, tag});
    QJsonArray found;
    while (rows && rows->next())
        found.append(CourseRows::withMediaHostItems(
            CourseRows::withOrigin(QJsonDocument::fromJson(rows->value(0).toByteArray()).object(), origin),
            origin, m_mediaHostPort ? m_mediaHostPort() : 0));
    return found;
}

ServerReply TopicArea::landing(const ServerRequest &request) const
{
    const QString name = request.parameter(QStringLiteral("name"));
    std::optional<Database::Rows> tags = m_database.run(
        text("SELECT id, tag, description, is_featured, refused_status FROM topic_tags WHERE tag = ?"),
        {name});
    if (!tags || !tags->next())
        return Envelope::notFound();
    if (!tags->value(4).isNull())
        return Envelope::failed(tags->value(4).toInt(), QStringLiteral("This topic is no longer available."));
    const qint64 id = tags->value(0).toLongLong();
    const QString tag = tags->value(1).toString();
    const QString description = tags->value(2).toString();
    const bool featured = tags->value(3).toBool();
    const QVariant subscribed =
        m_database.scalar(text("SELECT COUNT(*) FROM topic_subscriptions WHERE tag_id = ? AND user_id = ?"),
                          {id, request.userId.value_or(0)});
    // The related tags: those carried beside this one, the most shared first.
    QJsonArray related;
    std::optional<Database::Rows> others = m_database.run(
        text("SELECT g.id, g.tag FROM topic_row_tags a JOIN topic_row_tags b ON b.kind = a.kind AND"
             " b.position = a.position AND b.tag <> a.tag JOIN topic_tags g ON g.tag = b.tag WHERE a.tag = ?"
             " GROUP BY g.id ORDER BY COUNT(*) DESC, g.id LIMIT 5"),
        {tag});
    while (others && others->next())
        related.append(
            QJsonObject{{"id", others->value(0).toLongLong()}, {"tag", others->value(1).toString()}});
    // Each kind's first rows, with the count of all.
    const auto first = [](const QJsonArray &rows) {
        QJsonArray shown;
        for (qint64 i = 0; i < rows.size() && i < 5; ++i)
            shown.append(rows.at(i));
        return shown;
    };
    const QString origin = request.origin();
    const QJsonArray courses = rowsOf(text("courses"), tag, origin);
    const QJsonArray events = rowsOf(text("events"), tag, origin);
    const QJsonArray snippets = rowsOf(text("snippets"), tag, origin);
    const QJsonArray paths = rowsOf(text("learning_paths"), tag, origin);
    const QJsonArray books = rowsOf(text("books"), tag, origin);
    return Envelope::ok(QJsonObject{{"id", id},
                                    {"tag", tag},
                                    {"description", description},
                                    {"status", "active"},
                                    {"is_featured", featured},
                                    {"created_by", 1},
                                    {"updated_by", 1},
                                    {"created_at", "2026-01-12T09:00:00.000Z"},
                                    {"updated_at", "2026-02-02T09:00:00.000Z"},
                                    {"is_subscribed", subscribed.toInt() > 0},
                                    {"related_tags", related},
                                    {"course_count", courses.size()},
                                    {"courses", first(courses)},
                                    {"event_count", events.size()},
                                    {"events", first(events)},
                                    {"snippet_count", snippets.size()},
                                    {"snippets", first(snippets)},
                                    {"learning_path_count", paths.size()},
                                    {"learning_paths", first(paths)},
                                    {"books", first(books)}});
}

ServerReply TopicArea::subscription(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id || !m_database.scalar(text("SELECT COUNT(*) FROM topic_tags WHERE id = ?"), {*id}).toInt())
        return Envelope::notFound();
    const qint64 user = request.userId.value_or(0);
    const bool following =
        m_database
            .scalar(text("SELECT COUNT(*) FROM topic_subscriptions WHERE tag_id = ? AND user_id = ?"),
                    {*id, user})
            .toInt() > 0;
    const bool done =
        following
            ? m_database
                  .run(text("DELETE FROM topic_subscriptions WHERE tag_id = ? AND user_id = ?"), {*id, user})
                  .has_value()
            : m_database
                  .run(text("INSERT INTO topic_subscriptions (tag_id, user_id) VALUES (?, ?)"), {*id, user})
                  .has_value();
    if (!done)
        return Envelope::failed(500, QStringLiteral("The subscription could not be changed."));
    return Envelope::ok(following ? QStringLiteral("Unsubscribed!") : QStringLiteral("Subscribed!"));
}

ServerReply TopicArea::list(const ServerRequest &request, const QString &kind) const
{
    QString error;
    const std::optional<Paging> paging = readPaging(request, 16, 100, &error);
    if (!paging)
        return Envelope::validation(error);
    const std::optional<ListFilters> filters = ListFilters::read(
        request, {},
        {text("category"), text("level"), text("is_mandatory"), text("type"), text("created_by")}, &error);
    if (!filters)
        return Envelope::validation(error);
    QList<qint64> categories;
    QList<qint64> levels;
    QList<qint64> authors;
    if (!filters->ids(text("category"), &categories, &error) ||
        !filters->ids(text("level"), &levels, &error) || !filters->ids(text("created_by"), &authors, &error))
        return Envelope::validation(error);
    const QStringList types = filters->values(text("type"));
    for (const QString &type : types)
        if (type != QLatin1String("online") && type != QLatin1String("offline"))
            return Envelope::validation(QStringLiteral("The selected type is invalid."));
    const bool mandatoryOnly = filters->values(text("is_mandatory")).contains(text("true"));

    const QString tag = request.parameter(QStringLiteral("name"));
    // The places of the topic's rows that pass the filters, in order, read once by what selects them;
    // a page reads and writes its own rows alone.
    const QString select =
        text("SELECT r.position, r.body FROM topic_rows r WHERE r.kind = ? AND EXISTS (SELECT 1 FROM"
             " topic_row_tags t WHERE t.kind = r.kind AND t.position = r.position AND t.tag = ?)"
             " ORDER BY r.position");
    const auto idsText = [](const QList<qint64> &ids) {
        QStringList texts;
        for (const qint64 id : ids)
            texts.append(QString::number(id));
        return texts.join(QLatin1Char(','));
    };
    const QByteArray key =
        selectionKey(select, {kind, tag, idsText(categories), idsText(levels), idsText(authors),
                              types.join(QLatin1Char(',')), mandatoryOnly ? 1 : 0});
    const KeptOrders::Keys places = m_listOrders.made(key, [&]() -> KeptOrders::Keys {
        std::optional<Database::Rows> rows = m_database.run(select, {kind, tag});
        if (!rows)
            return nullptr;
        auto matching = std::make_shared<QList<qint64>>();
        while (rows->next()) {
            const QJsonObject row = QJsonDocument::fromJson(rows->value(1).toByteArray()).object();
            if (!matchesAny(integerAt(row, categoryKey(kind)), categories) ||
                !matchesAny(integerAt(row, levelKey(kind)), levels) ||
                !matchesAny(integerAt(row, text("created_by")), authors))
                continue;
            if (mandatoryOnly && !row.value(QLatin1String("is_mandatory")).toBool())
                continue;
            if (!types.isEmpty() && !types.contains(row.value(QLatin1String("type")).toString()))
                continue;
            matching->append(rows->value(0).toLongLong());
        }
        return matching;
    });
    if (!places)
        return Envelope::failed(500, QStringLiteral("Server error"));
    const qint64 first = (paging->page - 1) * paging->perPage;
    const QList<QJsonObject> rows =
        first >= places->size()
            ? QList<QJsonObject>()
            : rowsOfKeys<QJsonObject>(
                  m_database, places->mid(first, paging->perPage),
                  text("SELECT position, body FROM topic_rows WHERE kind = ? AND position IN"
                       " (SELECT value FROM json_each(?))"),
                  {kind}, [](Database::Rows &row) {
                      return QJsonDocument::fromJson(row.value(1).toByteArray()).object();
                  });
    QJsonArray page;
    for (const QJsonObject &row : rows)
        page.append(CourseRows::withMediaHostItems(CourseRows::withOrigin(row, request.origin()),
                                                   request.origin(),
                                                   m_mediaHostPort ? m_mediaHostPort() : 0));
    return Envelope::ok(pageObject(page, places->size(), *paging, request.origin() + request.path()));
}
