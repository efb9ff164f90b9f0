#include "server/snippet/SnippetArea.h"
#include "server/app/SeedDates.h"

#include "server/assign/AssignArea.h"
#include "server/todo/TodoArea.h"

#include "common/TextCharacters.h"
#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseRows.h"
#include "server/filter/FilterArea.h"
#include "server/home/HomeArea.h"
#include "server/kit/FormData.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

using namespace ListRows;

namespace {

QString absolute(const QString &origin, const QString &path)
{
    return path.startsWith(QLatin1Char('/')) ? origin + path : path;
}

// Media addresses on the API host are written whole, with the host and port the client used: the
// item's address and its details' embed address; a file link under "/media-host/" goes to the media
// host's port.
QJsonObject withOrigin(QJsonObject material, const QString &origin, quint16 mediaHostPort)
{
    const QString url = material.value(QLatin1String("material_url")).toString();
    if (!url.isEmpty())
        material.insert(QStringLiteral("material_url"), absolute(origin, url));
    const QLatin1String detailsKey("material_details");
    QJsonObject details = material.value(detailsKey).toObject();
    const QString embed = details.value(QLatin1String("embed_url")).toString();
    if (embed.startsWith(QLatin1Char('/'))) {
        details.insert(QStringLiteral("embed_url"), absolute(origin, embed));
        material.insert(detailsKey, details);
    }
    CourseRows::withMediaHost(material, origin, mediaHostPort, detailsKey);
    return material;
}

} // namespace

QStringList SnippetArea::schema() const
{
    return {QStringLiteral("CREATE TABLE snippets ("
                           " id INTEGER PRIMARY KEY,"
                           " author_id INTEGER NOT NULL REFERENCES users(id),"
                           " title TEXT NOT NULL,"
                           " description TEXT NOT NULL DEFAULT '',"
                           " status TEXT NOT NULL DEFAULT 'published',"
                           " created_at TEXT NOT NULL DEFAULT '2024-01-01T00:00:00.000Z',"
                           // Marks from learners outside the demo's accounts.
                           " base_likes INTEGER NOT NULL DEFAULT 0,"
                           // The media as JSON: "material_type", "material_url", "material_details",
                           // "materials".
                           " media TEXT NOT NULL DEFAULT '{}',"
                           // Posts whose list entry leaves the learner's mark out.
                           " liked_absent INTEGER NOT NULL DEFAULT 0)"),
            // The pictures learners post with their snippets, served as they came.
            QStringLiteral("CREATE TABLE snippet_pictures ("
                           " name TEXT PRIMARY KEY,"
                           " snippet_id INTEGER NOT NULL REFERENCES snippets(id),"
                           " content_type TEXT NOT NULL,"
                           " bytes BLOB NOT NULL)"),
            QStringLiteral("CREATE TABLE snippet_likes ("
                           " snippet_id INTEGER NOT NULL REFERENCES snippets(id),"
                           " user_id INTEGER NOT NULL REFERENCES users(id),"
                           " UNIQUE (snippet_id, user_id))"),
            QStringLiteral("CREATE TABLE snippet_shares ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " snippet_id INTEGER NOT NULL REFERENCES snippets(id),"
                           " user_id INTEGER NOT NULL REFERENCES users(id),"
                           " description TEXT NOT NULL,"
                           " users TEXT NOT NULL,"
                           " priority INTEGER NOT NULL,"
                           " due_date TEXT NOT NULL)"),
            // Snippets are tagged with topic names, as the learner typed them.
            QStringLiteral("CREATE TABLE snippet_tags ("
                           " snippet_id INTEGER NOT NULL REFERENCES snippets(id),"
                           " name TEXT NOT NULL,"
                           " UNIQUE (snippet_id, name))"),
            // The topic names a post may carry (GET tags); a post's new name becomes one. Names are told
            // apart with letter case, as the client does.
            QStringLiteral("CREATE TABLE snippet_topics (position INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " name TEXT NOT NULL UNIQUE)"),
            // The titles the video-link summary knows, by link as written.
            QStringLiteral("CREATE TABLE snippet_video_titles (url TEXT PRIMARY KEY, title TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE snippet_reports ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " snippet_id INTEGER NOT NULL REFERENCES snippets(id),"
                           " user_id INTEGER NOT NULL REFERENCES users(id),"
                           " type TEXT NOT NULL,"
                           " comment TEXT NOT NULL DEFAULT '',"
                           " status TEXT NOT NULL,"
                           " created_at INTEGER NOT NULL,"
                           " UNIQUE (snippet_id, user_id))")};
}

bool SnippetArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    for (const QJsonValue &value : seed.value(QLatin1String("snippets")).toArray()) {
        const QJsonObject snippet = value.toObject();
        QJsonObject media;
        for (const char *key : {"material_type", "material_url", "material_details", "materials"})
            if (snippet.contains(QLatin1String(key)))
                media.insert(QLatin1String(key), snippet.value(QLatin1String(key)));
        const qint64 id = snippet.value(QLatin1String("id")).toInteger();
        if (!database.run(QStringLiteral("INSERT INTO snippets (id, author_id, title, description, status, "
                                         "created_at, base_likes, media, liked_absent) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {id, snippet.value(QLatin1String("author_id")).toInteger(),
                           snippet.value(QLatin1String("title")).toString(),
                           snippet.value(QLatin1String("description")).toString(),
                           snippet.value(QLatin1String("status")).toString(QStringLiteral("published")),
                           snippet.value(QLatin1String("created_at"))
                               .toString(QStringLiteral("2024-01-01T00:00:00.000Z")),
                           snippet.value(QLatin1String("likes")).toInteger(),
                           QString::fromUtf8(QJsonDocument(media).toJson(QJsonDocument::Compact)),
                           snippet.value(QLatin1String("liked_absent")).toBool() ? 1 : 0},
                          error))
            return false;
        for (const QJsonValue &tag : snippet.value(QLatin1String("tags")).toArray())
            if (!database.run(QStringLiteral("INSERT INTO snippet_tags (snippet_id, name) VALUES (?, ?)"),
                              {id, tag.toString()}, error))
                return false;
    }
    for (const QJsonValue &topic : seed.value(QLatin1String("topics")).toArray())
        if (!database.run(QStringLiteral("INSERT INTO snippet_topics (name) VALUES (?)"), {topic.toString()},
                          error))
            return false;
    const QJsonObject titles = seed.value(QLatin1String("video_titles")).toObject();
    for (auto title = titles.begin(); title != titles.end(); ++title)
        if (!database.run(QStringLiteral("INSERT INTO snippet_video_titles (url, title) VALUES (?, ?)"),
                          {title.key(), title.value().toString()}, error))
            return false;
    for (const QJsonValue &value : seed.value(QLatin1String("likes")).toArray()) {
        const QJsonObject like = value.toObject();
        if (!database.run(QStringLiteral("INSERT INTO snippet_likes (snippet_id, user_id) VALUES (?, ?)"),
                          {like.value(QLatin1String("snippet_id")).toInteger(),
                           like.value(QLatin1String("user_id")).toInteger()},
                          error))
            return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("reports")).toArray()) {
        const QJsonObject report = value.toObject();
        if (!database.run(QStringLiteral("INSERT INTO snippet_reports (snippet_id, user_id, type, comment, "
                                         "status, created_at) VALUES (?, ?, ?, ?, 'active', 0)"),
                          {report.value(QLatin1String("snippet_id")).toInteger(),
                           report.value(QLatin1String("user_id")).toInteger(),
                           report.value(QLatin1String("type")).toString(),
                           report.value(QLatin1String("comment")).toString()},
                          error))
            return false;
    }
    return true;
}

void SnippetArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("browseSnippet"), "GET", Router::mobile(QStringLiteral("/learning-snippets")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return list(request); },
                true});
    router.add({QStringLiteral("snippetDetail"), "GET",
                Router::mobile(QStringLiteral("/learning-snippets/{id}/details")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return details(request); }, true});
    router.add({QStringLiteral("reviewSnippet"), "POST",
                Router::mobile(QStringLiteral("/learning-snippets/{id}/mark-as-helpful")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return markHelpful(request); }});
    router.add({QStringLiteral("assignSnippet"), "POST",
                Router::mobile(QStringLiteral("/learning-snippets/{id}/share")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return share(request); }});
    router.add({QStringLiteral("addSnippet"), "POST", Router::mobile(QStringLiteral("/learning-snippets")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return addSnippet(request); }});
    router.add({QStringLiteral("addTags"), "GET", Router::mobile(QStringLiteral("/tags")),
                Router::Access::signedIn, [this](const ServerRequest &) { return topics(); }});
    router.add({QStringLiteral("videoUrlSummary"), "GET",
                Router::mobile(QStringLiteral("/learning-snippets/video-url-summary")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return videoSummary(request); }});
    router.add({QStringLiteral("snippetPicture"), "GET", QStringLiteral("/media/snippets/{file}"),
                Router::Access::open, [this](const ServerRequest &request) { return picture(request); }});
    router.add({QStringLiteral("postReport"), "POST",
                Router::mobile(QStringLiteral("/learning-snippets/{id}/report")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return postReport(request); }});
}

ServerReply SnippetArea::picture(const ServerRequest &request) const
{
    std::optional<Database::Rows> row =
        m_database.run(QStringLiteral("SELECT content_type, bytes FROM snippet_pictures WHERE name = ?"),
                       {request.parameter(QStringLiteral("file"))});
    if (!row || !row->next())
        return Envelope::notFound();
    return ServerReply::bytes(200, row->value(QStringLiteral("bytes")).toByteArray(),
                              row->value(QStringLiteral("content_type")).toByteArray());
}

ServerReply SnippetArea::postReport(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id || !m_database.scalar(QStringLiteral("SELECT 1 FROM snippets WHERE id = ?"), {*id}).isValid())
        return Envelope::notFound();
    // The client sends the report both as query items and as a JSON body; the body wins.
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const auto field = [&](const QString &name) {
        return fields.form.contains(name) ? fields.form.value(name)
                                          : request.query.queryItemValue(name, QUrl::FullyDecoded);
    };
    const QString type = field(QStringLiteral("type"));
    const QString comment = field(QStringLiteral("comment"));
    const QString status = field(QStringLiteral("status"));
    static const QStringList types{QStringLiteral("spam"), QStringLiteral("broken_link"),
                                   QStringLiteral("other")};
    if (!types.contains(type))
        return Envelope::validation(QStringLiteral("The selected type is invalid."));
    if (type == QLatin1String("other") && (comment.isEmpty() || characterCount(comment) > 50))
        return Envelope::validation(QStringLiteral("The comment must be between 1 and 50 characters."));
    if (status != QLatin1String("active"))
        return Envelope::validation(QStringLiteral("The selected status is invalid."));
    if (m_database
            .scalar(QStringLiteral("SELECT 1 FROM snippet_reports WHERE snippet_id = ? AND user_id = ?"),
                    {*id, *request.userId})
            .isValid())
        return Envelope::validation(QStringLiteral("You have already reported this snippet."));
    if (!m_database.run(
            QStringLiteral("INSERT INTO snippet_reports (snippet_id, user_id, type, comment, status, "
                           "created_at) VALUES (?, ?, ?, ?, ?, ?)"),
            // Only "other" keeps its comment; the others store an empty one (a null text would be
            // bound as NULL, which the column refuses).
            {*id, *request.userId, type, type == QLatin1String("other") ? comment : QString::fromLatin1(""),
             status, QDateTime::currentSecsSinceEpoch()}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(true, QStringLiteral("Reported successfully"));
}

bool SnippetArea::mayPost(qint64 userId) const
{
    // The list the permissions route grants: what the app shows is only a hint.
    const QVariant permissions = m_database.scalar(
        QStringLiteral("SELECT COALESCE(shell_learners.granted_permissions, shell_learners.permissions, "
                       "roles.permissions) FROM users JOIN roles ON roles.name = users.role "
                       "LEFT JOIN shell_learners ON shell_learners.user_id = users.id WHERE users.id = ?"),
        {userId});
    return QJsonDocument::fromJson(permissions.toByteArray())
        .array()
        .contains(QJsonValue(QStringLiteral("create_snippets")));
}

QJsonObject SnippetArea::shown(qint64 id, qint64 userId, const QString &origin, bool detail) const
{
    std::optional<Database::Rows> row = m_database.run(
        QStringLiteral(
            "SELECT s.description, s.created_at, s.base_likes, s.media, s.liked_absent, s.author_id, "
            "u.first_name || ' ' || u.last_name, "
            "(SELECT COUNT(*) FROM snippet_likes l WHERE l.snippet_id = s.id), "
            "EXISTS (SELECT 1 FROM snippet_likes l WHERE l.snippet_id = s.id AND l.user_id = ?), "
            "EXISTS (SELECT 1 FROM snippet_reports r WHERE r.snippet_id = s.id AND r.user_id = ?) "
            "FROM snippets s JOIN users u ON u.id = s.author_id WHERE s.id = ?"),
        {userId, userId, id});
    if (!row || !row->next())
        return QJsonObject();
    QStringList tags;
    std::optional<Database::Rows> tagRows = m_database.run(
        QStringLiteral("SELECT name FROM snippet_tags WHERE snippet_id = ? ORDER BY rowid"), {id});
    while (tagRows && tagRows->next())
        tags.append(tagRows->value(0).toString());
    const QJsonObject media = QJsonDocument::fromJson(row->value(3).toByteArray()).object();
    const QString author = row->value(6).toString();
    QJsonObject snippet{
        {QStringLiteral("id"), id},
        {QStringLiteral("description"), row->value(0).toString()},
        {QStringLiteral("created_at"), row->value(1).toString()},
        {QStringLiteral("likes_count"), row->value(2).toLongLong() + row->value(7).toLongLong()},
        {QStringLiteral("tags"), QJsonArray::fromStringList(tags)},
        {QStringLiteral("created_user_image_url"),
         origin + QStringLiteral("/storage/avatars/%1.png").arg(row->value(5).toLongLong())}};
    const bool liked = row->value(8).toBool();
    if (detail) {
        snippet.insert(QStringLiteral("created_by"), author);
        // Older posts leave an unmarked learner's flag out of their details too.
        if (liked || !row->value(4).toBool())
            snippet.insert(QStringLiteral("is_current_user_liked_the_post"), liked);
        snippet.insert(QStringLiteral("is_current_user_reported_the_post"), row->value(9).toBool());
    } else {
        snippet.insert(QStringLiteral("created_user"), author);
        // Older posts leave an unmarked learner's flag out; a mark is always sent.
        if (liked || !row->value(4).toBool())
            snippet.insert(QStringLiteral("is_current_user_liked_the_post"), liked);
        snippet.insert(QStringLiteral("created_by_logged_in_user"), row->value(5).toLongLong() == userId);
        snippet.insert(QStringLiteral("can"),
                       QJsonObject{{QStringLiteral("assign_as_todo"), true}, {QStringLiteral("view"), true}});
    }
    if (media.contains(QLatin1String("material_type")))
        snippet.insert(QStringLiteral("material_type"), media.value(QLatin1String("material_type")));
    const quint16 mediaHostPort = m_mediaHostPort ? m_mediaHostPort() : 0;
    QJsonObject item;
    for (const char *key : {"material_url", "material_details"}) {
        if (media.contains(QLatin1String(key)))
            item.insert(QLatin1String(key), media.value(QLatin1String(key)));
    }
    item = withOrigin(item, origin, mediaHostPort);
    for (auto it = item.begin(); it != item.end(); ++it)
        snippet.insert(it.key(), it.value());
    QJsonArray materials;
    for (const QJsonValue &material : media.value(QLatin1String("materials")).toArray())
        materials.append(withOrigin(material.toObject(), origin, mediaHostPort));
    snippet.insert(QStringLiteral("materials"), materials);
    return snippet;
}

ServerReply SnippetArea::list(const ServerRequest &request) const
{
    QString error;
    const std::optional<Paging> paging = readPaging(request, 16, 100, &error);
    if (!paging)
        return Envelope::validation(error);
    const std::optional<ListFilters> filters =
        ListFilters::read(request, {}, {QStringLiteral("created_by"), QStringLiteral("tags")}, &error);
    if (!filters)
        return Envelope::validation(error);
    QList<qint64> posters;
    if (!filters->ids(QStringLiteral("created_by"), &posters, &error))
        return Envelope::validation(error);
    const QStringList tags = filters->values(QStringLiteral("tags"));
    const QString search =
        request.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();

    QString where = QStringLiteral("s.status = 'published'");
    QVariantList values;
    if (!search.isEmpty()) {
        where += QStringLiteral(" AND (s.description LIKE ? ESCAPE '\\' OR s.title LIKE ? ESCAPE '\\')");
        values << likePattern(search) << likePattern(search);
    }
    if (!posters.isEmpty()) {
        where += QStringLiteral(" AND s.author_id IN (%1)").arg(placeholders(posters.size()));
        for (const qint64 poster : posters)
            values.append(poster);
    }
    if (!tags.isEmpty()) {
        where += QStringLiteral(" AND EXISTS (SELECT 1 FROM snippet_tags t WHERE t.snippet_id = s.id AND "
                                "t.name IN (%1))")
                     .arg(placeholders(tags.size()));
        for (const QString &tag : tags)
            values.append(tag);
    }
    // The matching snippets in order, read once through the primary key; a page is a slice of them.
    const QString order =
        QStringLiteral("SELECT s.id FROM snippets s WHERE ") + where + QStringLiteral(" ORDER BY s.id");
    const auto page = keptPage<qint64>(
        m_listOrders, m_database, m_repeat, request.routeName, order, values,
        QStringLiteral("SELECT s.id FROM snippets s WHERE s.id IN (SELECT value FROM json_each(?))"), {},
        *paging, [](Database::Rows &row) { return row.value(0).toLongLong(); });
    if (!page)
        return Envelope::failed(500, QStringLiteral("Server error"));
    const auto &[total, ids] = *page;
    const QString origin = request.origin();
    QJsonArray data;
    for (const qint64 id : ids)
        data.append(shown(id, *request.userId, origin, false));
    return Envelope::ok(pageObject(data, total, *paging, origin + request.path()));
}

ServerReply SnippetArea::details(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const QVariant status =
        id ? m_database.scalar(QStringLiteral("SELECT status FROM snippets WHERE id = ?"), {*id})
           : QVariant();
    if (!status.isValid() || status.toString() == QLatin1String("deleted"))
        return Envelope::failed(404, QStringLiteral("This snippet has been deleted."));
    if (status.toString() == QLatin1String("withdrawn"))
        return Envelope::failed(400, QStringLiteral("This snippet is no longer available."));
    return Envelope::ok(shown(*id, *request.userId, request.origin(), true));
}

ServerReply SnippetArea::markHelpful(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    // A snippet assigned as a to-do but not listed ("assigned") takes the mark as a listed one does.
    if (!id || !m_database
                    .scalar(QStringLiteral("SELECT 1 FROM snippets WHERE id = ? AND status IN ('published', "
                                           "'assigned')"),
                            {*id})
                    .isValid())
        return Envelope::notFound();
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const QString liked = fields.form.value(QStringLiteral("is_liked"));
    if (liked != QLatin1String("1") && liked != QLatin1String("0"))
        return Envelope::validation(QStringLiteral("The is liked field must be true or false."));
    const bool marking = liked == QLatin1String("1");
    const bool stored =
        marking ? m_database
                      .run(QStringLiteral(
                               "INSERT OR IGNORE INTO snippet_likes (snippet_id, user_id) VALUES (?, ?)"),
                           {*id, *request.userId})
                      .has_value()
                : m_database
                      .run(QStringLiteral("DELETE FROM snippet_likes WHERE snippet_id = ? AND user_id = ?"),
                           {*id, *request.userId})
                      .has_value();
    if (!stored)
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(marking,
                        marking ? QStringLiteral("Marked as helpful") : QStringLiteral("Mark removed"));
}

ServerReply SnippetArea::share(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id ||
        !m_database
             .scalar(QStringLiteral("SELECT 1 FROM snippets WHERE id = ? AND status = 'published'"), {*id})
             .isValid())
        return Envelope::notFound();
    // The body decides; the client also repeats the fields as query items.
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    QStringList users;
    for (const QString &user : fields.form.values(QStringLiteral("users[]"))) {
        bool ok = false;
        user.toLongLong(&ok);
        if (!ok)
            return Envelope::validation(QStringLiteral("The selected users are invalid."));
        users.append(user);
    }
    if (users.isEmpty())
        return Envelope::validation(QStringLiteral("The users field is required."));
    // The note may be empty; it must be there.
    if (!fields.form.contains(QStringLiteral("description")))
        return Envelope::validation(QStringLiteral("The description field is required."));
    // An empty note is stored as one, never as a missing value.
    const QString description = fields.form.value(QStringLiteral("description")).isNull()
                                    ? QStringLiteral("")
                                    : fields.form.value(QStringLiteral("description"));
    bool priorityOk = false;
    const int priority = fields.form.value(QStringLiteral("priority")).toInt(&priorityOk);
    if (!priorityOk || priority < 0 || priority > 2)
        return Envelope::validation(QStringLiteral("The selected priority is invalid."));
    // A valid "yyyy-MM-dd", or empty for none.
    const QString dueDate = fields.form.value(QStringLiteral("due_date"));
    static const QRegularExpression dayShape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!dueDate.isEmpty() && (!dayShape.match(dueDate).hasMatch() ||
                               !QDate::fromString(dueDate, QStringLiteral("yyyy-MM-dd")).isValid()))
        return Envelope::validation(QStringLiteral("The due date is not a valid date."));
    QList<qint64> recipients;
    for (const QString &user : std::as_const(users))
        recipients.append(user.toLongLong());
    if (const std::optional<QString> reason =
            AssignArea::refusal(m_database, QStringLiteral("snippet"), *id, recipients))
        return Envelope::validation(*reason);
    TodoArea::Assigned assigned;
    assigned.type = QStringLiteral("todo_snippet");
    assigned.title =
        m_database.scalar(QStringLiteral("SELECT title FROM snippets WHERE id = ?"), {*id}).toString();
    assigned.fields = QJsonObject{{QStringLiteral("snippet_id"), *id}};
    assigned.learners = AssignArea::learners(m_database, QStringLiteral("snippet"), *id, recipients);
    assigned.assigner = *request.userId;
    assigned.note = description;
    assigned.priority = priority;
    assigned.dueDate = dueDate;
    if (!m_database.run(
            QStringLiteral("INSERT INTO snippet_shares (snippet_id, user_id, description, users, "
                           "priority, due_date) VALUES (?, ?, ?, ?, ?, ?)"),
            {*id, *request.userId, description, users.join(QLatin1Char(',')), priority, dueDate}) ||
        !TodoArea::addAssigned(m_database, assigned))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(true, QStringLiteral("Snippet shared successfully"));
}

namespace {

// The video hosts a post's link may name: YouTube's and Vimeo's, over https only.
bool isVideoLink(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    static const QStringList hosts{QStringLiteral("youtube.com"),     QStringLiteral("www.youtube.com"),
                                   QStringLiteral("m.youtube.com"),   QStringLiteral("youtu.be"),
                                   QStringLiteral("vimeo.com"),       QStringLiteral("www.vimeo.com"),
                                   QStringLiteral("player.vimeo.com")};
    return hosts.contains(url.host().toLower()) && url.path().size() > 1;
}

} // namespace

ServerReply SnippetArea::topics() const
{
    QJsonArray names;
    std::optional<Database::Rows> rows =
        m_database.run(QStringLiteral("SELECT name FROM snippet_topics ORDER BY position"));
    while (rows && rows->next())
        names.append(rows->value(0).toString());
    return Envelope::ok(names);
}

ServerReply SnippetArea::videoSummary(const ServerRequest &request) const
{
    const QString link = request.query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded);
    if (link.isEmpty())
        return Envelope::validation(QStringLiteral("The url field is required."));
    const QVariant title =
        m_database.scalar(QStringLiteral("SELECT title FROM snippet_video_titles WHERE url = ?"), {link});
    // An unknown link has no title: the summary says so with an empty result.
    return Envelope::ok(title.isValid() ? QJsonObject{{QStringLiteral("title"), title.toString()}}
                                        : QJsonObject());
}

ServerReply SnippetArea::addSnippet(const ServerRequest &request)
{
    if (!mayPost(*request.userId))
        return Envelope::failed(403, QStringLiteral("You are not allowed to post snippets."));
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const QString description = fields.form.value(QStringLiteral("description")).trimmed();
    if (description.isEmpty())
        return Envelope::validation(QStringLiteral("The description field is required."));
    // Tags are topic names, never ids: a name made of digits is still a name.
    QStringList tags;
    for (const QString &value : fields.form.values(QStringLiteral("tags[]"))) {
        const QString name = value.trimmed();
        if (name.isEmpty() || characterCount(name) > 60)
            return Envelope::validation(QStringLiteral("Each tag must be between 1 and 60 characters."));
        if (!tags.contains(name))
            tags.append(name);
    }
    // Only the poster's own groups and teams.
    QJsonArray groups;
    for (const QString &value : fields.form.values(QStringLiteral("restricted_group[]"))) {
        bool ok = false;
        const qint64 group = value.toLongLong(&ok);
        if (!ok || !FilterArea::isMember(m_database, group, *request.userId))
            return Envelope::validation(QStringLiteral("The selected restricted group is invalid."));
        groups.append(group);
    }

    // At most eight JPEG pictures, each named by its place and carrying that place plus one as its order.
    QList<const FormPart *> pictures;
    QList<int> orders;
    for (const FormPart &part : fields.form.parts()) {
        if (!part.name.startsWith(QLatin1String("content_image_file[")) ||
            !part.name.endsWith(QLatin1String("][file]")))
            continue;
        bool ok = false;
        const int index = part.name.mid(19, part.name.size() - 19 - 7).toInt(&ok);
        const QString order =
            fields.form.value(QStringLiteral("content_image_file[%1][order]").arg(index)).trimmed();
        if (!ok || !part.isFile() || part.contentType != "image/jpeg" ||
            order != QString::number(index + 1) || orders.contains(index + 1))
            return Envelope::validation(QStringLiteral("Each picture must be a JPEG file with its order."));
        pictures.append(&part);
        orders.append(index + 1);
    }
    if (pictures.size() > 8)
        return Envelope::validation(QStringLiteral("A snippet can have at most 8 pictures."));
    const QString video = fields.form.value(QStringLiteral("content_video_url"));
    if (fields.form.contains(QStringLiteral("content_video_url")) && !isVideoLink(video))
        return Envelope::validation(QStringLiteral("The video link must be a YouTube or Vimeo address."));

    if (!m_database.transaction())
        return Envelope::failed(500, QStringLiteral("Server error"));
    const qint64 id =
        m_database.scalar(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM snippets")).toLongLong();
    // Each picture is kept and served under "/media/snippets/", named after its post and place.
    QJsonArray materials;
    QStringList names;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        names.append(QStringLiteral("%1-%2.jpg").arg(id).arg(names.size() + 1));
        materials.append(
            QJsonObject{{QStringLiteral("order"), orders.at(i)},
                        {QStringLiteral("material_type"), QStringLiteral("image")},
                        {QStringLiteral("material_url"), QStringLiteral("/media/snippets/") + names.last()}});
    }
    // A post with a link shows it as its video.
    QJsonObject media{{QStringLiteral("materials"), materials}};
    if (!video.isEmpty()) {
        media.insert(QStringLiteral("material_type"), QStringLiteral("video"));
        media.insert(QStringLiteral("material_url"), video);
    }
    bool stored =
        m_database
            .run(QStringLiteral("INSERT INTO snippets (id, author_id, title, description, created_at, "
                                "media) VALUES (?, ?, ?, ?, ?, ?)"),
                 {id, *request.userId, description.left(80), description,
                  SeedDates::now().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")),
                  QString::fromUtf8(QJsonDocument(media).toJson(QJsonDocument::Compact))})
            .has_value();
    for (qsizetype i = 0; stored && i < pictures.size(); ++i)
        stored =
            m_database
                .run(QStringLiteral("INSERT INTO snippet_pictures (name, snippet_id, content_type, bytes)"
                                    " VALUES (?, ?, ?, ?)"),
                     {names.at(i), id, QStringLiteral("image/jpeg"), pictures.at(i)->data})
                .has_value();
    // A name the platform does not know yet becomes a topic.
    for (const QString &name : tags)
        stored =
            stored &&
            m_database
                .run(QStringLiteral("INSERT INTO snippet_tags (snippet_id, name) VALUES (?, ?)"), {id, name})
                .has_value() &&
            m_database.run(QStringLiteral("INSERT OR IGNORE INTO snippet_topics (name) VALUES (?)"), {name})
                .has_value();
    // The post reaches its author's feed, as the platform's feed lists a new post.
    if (stored) {
        const QString author =
            m_database
                .scalar(QStringLiteral("SELECT first_name || ' ' || last_name FROM users WHERE id = ?"),
                        {*request.userId})
                .toString();
        QJsonObject data{{QStringLiteral("id"), id},
                         {QStringLiteral("name"), description.left(80)},
                         {QStringLiteral("description"), description},
                         {QStringLiteral("created_user_name"), author},
                         {QStringLiteral("is_current_user_liked_the_post"), false},
                         {QStringLiteral("likes_count"), 0},
                         {QStringLiteral("learning_objective_tags"), QJsonArray::fromStringList(tags)},
                         {QStringLiteral("materials"), materials}};
        if (!video.isEmpty()) {
            data.insert(QStringLiteral("material_type"), QStringLiteral("video"));
            data.insert(QStringLiteral("material_url"), video);
        }
        stored = HomeArea::append(m_database, *request.userId,
                                  {{QStringLiteral("type"), QStringLiteral("new_snippet_publish")},
                                   {QStringLiteral("type_id"), id},
                                   {QStringLiteral("data"), data}});
    }
    if (!stored || !m_database.commit()) {
        m_database.rollback();
        return Envelope::failed(500, QStringLiteral("Server error"));
    }
    return Envelope::ok(QJsonObject{{QStringLiteral("id"), id},
                                    {QStringLiteral("description"), description},
                                    {QStringLiteral("tags"), QJsonArray::fromStringList(tags)},
                                    {QStringLiteral("restricted_group"), groups},
                                    {QStringLiteral("images"), materials.size()},
                                    {QStringLiteral("content_video_url"), video}},
                        QStringLiteral("Snippet added successfully"));
}
