#include "server/todo/TodoArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/app/PageRepeat.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"

#include <QDate>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <map>

using namespace ListRows;

namespace {

QString text(const char *literal)
{
    return QString::fromLatin1(literal);
}

QByteArray compact(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

QJsonObject parsedObject(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toByteArray()).object();
}

QJsonArray parsedArray(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toByteArray()).array();
}

// A day relative to the day the database was built; null stays null.
QVariant dayFrom(const QJsonValue &days)
{
    if (!days.isDouble())
        return QVariant();
    return QDate::currentDate().addDays(days.toInteger()).toString(Qt::ISODate);
}

QString today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

// Seeded paths on this server are sent whole.
QJsonValue withOrigin(const QJsonValue &value, const QString &origin)
{
    if (value.isString() && value.toString().startsWith(QLatin1String("/storage/")))
        return origin + value.toString();
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withOrigin(it.value(), origin);
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(withOrigin(element, origin));
        return array;
    }
    return value;
}

const QStringList kinds{QStringLiteral("todo_learning_activity"),
                        QStringLiteral("todo_course"),
                        QStringLiteral("todo_snippet"),
                        QStringLiteral("todo_event"),
                        QStringLiteral("structure_secondary_session"),
                        QStringLiteral("structure_secondary_assignment")};

const QString rowColumns = QStringLiteral(
    "SELECT t.id, t.type, t.title, t.description, t.due_date, t.priority, t.is_mandatory,"
    " t.is_deadline_mandatory, t.completed_on, t.fields, t.details,"
    " (SELECT group_concat(u.first_name || ' ' || u.last_name, ', ') FROM (SELECT a.user_id FROM "
    "todo_assigners a"
    "  WHERE a.todo_id = t.id ORDER BY a.position) AS x JOIN users u ON u.id = x.user_id) AS assigned_by,"
    " (SELECT a.user_id FROM todo_assigners a WHERE a.todo_id = t.id ORDER BY a.position LIMIT 1) AS "
    "first_assigner,"
    " EXISTS (SELECT 1 FROM todo_assigners a WHERE a.todo_id = t.id AND a.user_id = t.user_id) AS by_self"
    " FROM todos t");

QJsonObject listRow(const Database::Rows &rows)
{
    QJsonObject todo{{QStringLiteral("id"), rows.value(0).toLongLong()},
                     {QStringLiteral("type"), rows.value(1).toString()},
                     {QStringLiteral("title"), rows.value(2).toString()},
                     {QStringLiteral("description"), rows.value(3).toString()},
                     {QStringLiteral("due_date"), orNull(rows.value(4))},
                     {QStringLiteral("priority"), orNull(rows.value(5))},
                     {QStringLiteral("is_mandatory"), rows.value(6).toBool()},
                     {QStringLiteral("is_deadline_mandatory"), rows.value(7).toBool()},
                     {QStringLiteral("assigned_by"), rows.value(11).toString()},
                     {QStringLiteral("assigned_user_id"), orNull(rows.value(12))},
                     {QStringLiteral("is_assigned_by_logged_in_user"), rows.value(13).toBool()}};
    const QJsonObject fields = parsedObject(rows.value(9));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        todo.insert(it.key(), it.value());
    return todo;
}

struct ListFilter {
    QString status;
    QString type;
    QString search;
    QList<qint64> assigners;
    QList<qint64> priorities;
};

// "filters[status]", "filters[type][0]", and the numbered assigner and priority items; a reason when
// one is not understood.
bool readFilters(const ServerRequest &request, ListFilter *filter, QString *error)
{
    const std::optional<ListFilters> filters = ListFilters::read(
        request, {QStringLiteral("status")},
        {QStringLiteral("type"), QStringLiteral("assigned_by"), QStringLiteral("priority")}, error);
    if (!filters || !filters->ids(QStringLiteral("assigned_by"), &filter->assigners, error) ||
        !filters->ids(QStringLiteral("priority"), &filter->priorities, error))
        return false;
    filter->status = filters->value(QStringLiteral("status"));
    const QStringList types = filters->values(QStringLiteral("type"));
    if (types.size() > 1) {
        *error = QStringLiteral("Only one filters.type is taken.");
        return false;
    }
    filter->type = types.value(0);
    if (filter->status != QLatin1String("incomplete") && filter->status != QLatin1String("completed")) {
        *error = QStringLiteral("The selected filters.status is invalid.");
        return false;
    }
    if (!filter->type.isEmpty() && !kinds.contains(filter->type)) {
        *error = QStringLiteral("The selected filters.type.0 is invalid.");
        return false;
    }
    filter->search = request.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded);
    return true;
}

} // namespace

QStringList TodoArea::schema() const
{
    return {QStringLiteral("CREATE TABLE todo_knowledge_areas (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE todos ("
                           " id INTEGER PRIMARY KEY,"
                           " user_id INTEGER NOT NULL REFERENCES users(id),"
                           " type TEXT NOT NULL,"
                           " title TEXT NOT NULL,"
                           " description TEXT NOT NULL DEFAULT '',"
                           " due_date TEXT,"
                           " priority INTEGER,"
                           " is_mandatory INTEGER NOT NULL DEFAULT 0,"
                           " is_deadline_mandatory INTEGER NOT NULL DEFAULT 0,"
                           " completed_on TEXT,"
                           // The kind's own keys of the list row (course_id, event_id, ...).
                           " fields TEXT NOT NULL DEFAULT '{}',"
                           // What only the details show: knowledge areas, materials, reopen state.
                           " details TEXT NOT NULL DEFAULT '{}')"),
            QStringLiteral("CREATE TABLE todo_assigners ("
                           " todo_id INTEGER NOT NULL REFERENCES todos(id) ON DELETE CASCADE,"
                           " user_id INTEGER NOT NULL REFERENCES users(id),"
                           " position INTEGER NOT NULL,"
                           " PRIMARY KEY (todo_id, user_id))"),
            QStringLiteral("CREATE TABLE learning_path_items ("
                           " id INTEGER PRIMARY KEY,"
                           " user_id INTEGER NOT NULL REFERENCES users(id),"
                           " learning_path_id INTEGER NOT NULL,"
                           " learning_path_name TEXT NOT NULL,"
                           " title TEXT NOT NULL,"
                           " description TEXT NOT NULL DEFAULT '',"
                           " due_date TEXT,"
                           " priority INTEGER,"
                           " knowledge_area TEXT NOT NULL DEFAULT '[]',"
                           " certificate TEXT,"
                           " completed_on TEXT)")};
}

bool TodoArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    for (const QJsonValue &value : seed.value(QLatin1String("knowledge_areas")).toArray()) {
        const QJsonObject area = value.toObject();
        if (!database.run(
                text("INSERT INTO todo_knowledge_areas (id, name) VALUES (?, ?)"),
                {area.value(QLatin1String("id")).toInteger(), area.value(QLatin1String("name")).toString()},
                error))
            return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("todos")).toArray()) {
        const QJsonObject todo = value.toObject();
        const qint64 id = todo.value(QLatin1String("id")).toInteger();
        QJsonObject details = todo.value(QLatin1String("details")).toObject();
        // Reopening dates are relative too.
        QJsonObject reopen = details.value(QLatin1String("reopen_info")).toObject();
        if (reopen.contains(QLatin1String("reopened_on_days"))) {
            reopen.insert(QStringLiteral("reopened_on"),
                          QJsonValue::fromVariant(dayFrom(reopen.take(QLatin1String("reopened_on_days")))));
            details.insert(QStringLiteral("reopen_info"), reopen);
        }
        const QJsonValue completedAgo = todo.value(QLatin1String("completed_days_ago"));
        if (!database.run(text("INSERT INTO todos (id, user_id, type, title, description, due_date, "
                               "priority, is_mandatory,"
                               " is_deadline_mandatory, completed_on, fields, details) VALUES (?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?,"
                               " ?, ?)"),
                          {id, todo.value(QLatin1String("user_id")).toInteger(),
                           todo.value(QLatin1String("type")).toString(),
                           todo.value(QLatin1String("title")).toString(),
                           todo.value(QLatin1String("description")).toString(),
                           dayFrom(todo.value(QLatin1String("due_in_days"))),
                           todo.value(QLatin1String("priority")).isDouble()
                               ? QVariant(todo.value(QLatin1String("priority")).toInteger())
                               : QVariant(),
                           todo.value(QLatin1String("is_mandatory")).toBool(),
                           todo.value(QLatin1String("is_deadline_mandatory")).toBool(),
                           completedAgo.isDouble() ? dayFrom(-completedAgo.toInteger()) : QVariant(),
                           compact(todo.value(QLatin1String("fields")).toObject()), compact(details)},
                          error))
            return false;
        const QJsonArray assigners = todo.value(QLatin1String("assigned_by")).toArray();
        for (qsizetype i = 0; i < assigners.size(); ++i)
            if (!database.run(
                    text("INSERT INTO todo_assigners (todo_id, user_id, position) VALUES (?, ?, ?)"),
                    {id, assigners.at(i).toInteger(), i}, error))
                return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("learning_path_items")).toArray()) {
        const QJsonObject item = value.toObject();
        const QJsonValue certificate = item.value(QLatin1String("certificate"));
        if (!database.run(text("INSERT INTO learning_path_items (id, user_id, learning_path_id, "
                               "learning_path_name, title,"
                               " description, due_date, priority, knowledge_area, certificate) VALUES (?, ?, "
                               "?, ?, ?, ?, ?, ?,"
                               " ?, ?)"),
                          {item.value(QLatin1String("id")).toInteger(),
                           item.value(QLatin1String("user_id")).toInteger(),
                           item.value(QLatin1String("learning_path_id")).toInteger(),
                           item.value(QLatin1String("learning_path_name")).toString(),
                           item.value(QLatin1String("title")).toString(),
                           item.value(QLatin1String("description")).toString(),
                           dayFrom(item.value(QLatin1String("due_in_days"))),
                           item.value(QLatin1String("priority")).toInteger(),
                           compact(item.value(QLatin1String("knowledge_area")).toArray()),
                           certificate.isObject() ? QVariant(compact(certificate.toObject())) : QVariant()},
                          error))
            return false;
    }
    return true;
}

void TodoArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("todoList"), "GET", Router::mobile(QStringLiteral("/todo")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return list(request); }});
    router.add({QStringLiteral("todoDetails"), "GET", Router::mobile(QStringLiteral("/todo/{id}")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return details(request); }});
    router.add({QStringLiteral("deleteTodo"), "DELETE", Router::mobile(QStringLiteral("/todo/{id}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return deleteTodo(request); }});
    router.add({QStringLiteral("markAsCompleteTodo"), "PATCH",
                Router::mobile(QStringLiteral("/todo/{id}/status")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return markTodo(request); }});
    router.add({QStringLiteral("learningPathActivityPreview"), "GET",
                Router::mobile(QStringLiteral("/learning-path-item/{id}/preview")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return itemPreview(request); }});
    router.add({QStringLiteral("learningPathActivityMarkAsComplete"), "PATCH",
                Router::mobile(QStringLiteral("/mentee/learning-path-item/{id}/update-status")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return markItem(request); }});
    router.add({QStringLiteral("todoKnowledgeAreaTags"), "GET",
                Router::mobile(QStringLiteral("/user/knowledge-area-listing")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return knowledgeAreas(request); }});
    router.add({QStringLiteral("getTodoCourses"), "GET",
                Router::mobile(QStringLiteral("/mytodo-course-list")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return courses(request); }});
}

ServerReply TodoArea::list(const ServerRequest &request) const
{
    ListFilter filter;
    QString error;
    if (!readFilters(request, &filter, &error))
        return Envelope::validation(error);
    const std::optional<Paging> paging = readPaging(request, perPage, 0, &error);
    if (!paging)
        return Envelope::validation(error);
    const bool completed = filter.status == QLatin1String("completed");
    QString where = completed ? text(" WHERE t.user_id = ? AND t.completed_on IS NOT NULL")
                              : text(" WHERE t.user_id = ? AND t.completed_on IS NULL");
    QVariantList values{*request.userId};
    if (!filter.type.isEmpty()) {
        where += text(" AND t.type = ?");
        values.append(filter.type);
    }
    if (!filter.search.trimmed().isEmpty()) {
        where += text(" AND t.title LIKE ? ESCAPE '\\'");
        values.append(likePattern(filter.search.trimmed()));
    }
    if (!filter.assigners.isEmpty()) {
        where +=
            QStringLiteral(
                " AND EXISTS (SELECT 1 FROM todo_assigners a WHERE a.todo_id = t.id AND a.user_id IN (%1))")
                .arg(placeholders(filter.assigners.size()));
        for (qint64 id : std::as_const(filter.assigners))
            values.append(id);
    }
    if (!filter.priorities.isEmpty()) {
        where += QStringLiteral(" AND t.priority IN (%1)").arg(placeholders(filter.priorities.size()));
        for (qint64 priority : std::as_const(filter.priorities))
            values.append(priority);
    }

    if (!completed) {
        QJsonArray overdue;
        QJsonArray upcoming;
        std::optional<Database::Rows> rows = m_database.run(
            rowColumns + where + text(" ORDER BY t.due_date IS NULL, t.due_date, t.id"), values);
        const QString day = today();
        while (rows && rows->next()) {
            const QJsonObject todo = listRow(*rows);
            const QVariant due = rows->value(4);
            (!due.isNull() && due.toString() < day ? overdue : upcoming).append(todo);
        }
        return Envelope::ok(
            QJsonObject{{QStringLiteral("overdue"), QJsonObject{{QStringLiteral("count"), overdue.size()},
                                                                {QStringLiteral("data"), overdue}}},
                        {QStringLiteral("upcoming"), upcoming}});
    }

    const qint64 total = m_database.scalar(text("SELECT COUNT(*) FROM todos t") + where, values).toLongLong();
    const QString select = rowColumns + where + text(" ORDER BY t.completed_on DESC, t.id LIMIT ? OFFSET ?");
    QJsonArray data;
    for (const QJsonObject &todo :
         pageRows<QJsonObject>(m_database, m_repeat, request.routeName, select, values, *paging,
                               [](auto &row) { return listRow(row); }))
        data.append(todo);
    return Envelope::ok(pageObject(data, total, *paging, request.origin() + request.path()));
}

std::optional<QJsonObject> TodoArea::row(qint64 id, qint64 viewer) const
{
    std::optional<Database::Rows> rows =
        m_database.run(rowColumns + text(" WHERE t.id = ? AND t.user_id = ?"), {id, viewer});
    if (!rows || !rows->next())
        return std::nullopt;
    QJsonObject todo = listRow(*rows);
    todo.insert(QStringLiteral("completed_on"), orNull(rows->value(8)));
    todo.insert(QStringLiteral("details"), parsedObject(rows->value(10)));
    return todo;
}

QJsonArray TodoArea::knowledgeAreaRows(const QJsonArray &ids, qint64 learningActivityId) const
{
    QJsonArray areas;
    for (const QJsonValue &id : ids) {
        const QVariant name =
            m_database.scalar(text("SELECT name FROM todo_knowledge_areas WHERE id = ?"), {id.toInteger()});
        if (!name.isValid())
            continue;
        areas.append(QJsonObject{{QStringLiteral("id"), id.toInteger()},
                                 {QStringLiteral("name"), name.toString()},
                                 {QStringLiteral("pivot"),
                                  QJsonObject{{QStringLiteral("learning_activity_id"), learningActivityId},
                                              {QStringLiteral("knowledge_area_id"), id.toInteger()}}}});
    }
    return areas;
}

ServerReply TodoArea::details(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const std::optional<QJsonObject> found = id ? row(*id, *request.userId) : std::nullopt;
    if (!found)
        return Envelope::notFound();
    QJsonObject todo = *found;
    const QJsonObject extra = todo.take(QLatin1String("details")).toObject();
    // One assigner is sent as a name, several as a list of names.
    QJsonArray names;
    std::optional<Database::Rows> assigners = m_database.run(
        text(
            "SELECT u.first_name || ' ' || u.last_name FROM todo_assigners a JOIN users u ON u.id = a.user_id"
            " WHERE a.todo_id = ? ORDER BY a.position"),
        {*id});
    while (assigners && assigners->next())
        names.append(assigners->value(0).toString());
    todo.insert(QStringLiteral("assigned_by"), names.size() == 1 ? names.at(0) : QJsonValue(names));
    todo.insert(QStringLiteral("is_completed"), !todo.value(QLatin1String("completed_on")).isNull());
    todo.insert(QStringLiteral("user_id"), *request.userId);
    if (todo.value(QLatin1String("priority")).isNull())
        todo.remove(QStringLiteral("priority"));
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.key() == QLatin1String("knowledge_area"))
            todo.insert(it.key(), knowledgeAreaRows(it.value().toArray(), *id));
        else
            todo.insert(it.key(), withOrigin(it.value(), request.origin()));
    }
    return Envelope::ok(todo);
}

QJsonObject TodoArea::itemReply(qint64 id, qint64 viewer, const QString &origin) const
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT id, learning_path_id, learning_path_name, title, description, due_date, priority,"
             " knowledge_area, certificate, completed_on FROM learning_path_items WHERE id = ? AND user_id = "
             "?"),
        {id, viewer});
    if (!rows || !rows->next())
        return QJsonObject();
    const QJsonObject certificate = parsedObject(rows->value(8));
    QJsonObject path{{QStringLiteral("id"), rows->value(1).toLongLong()},
                     {QStringLiteral("name"), rows->value(2).toString()},
                     {QStringLiteral("is_completed"), false}};
    if (!certificate.isEmpty())
        path.insert(QStringLiteral("certificate"),
                    QJsonObject{{QStringLiteral("id"), certificate.value(QLatin1String("certificate_id"))},
                                {QStringLiteral("name"), certificate.value(QLatin1String("name"))}});
    QJsonObject item{{QStringLiteral("id"), id},
                     {QStringLiteral("item_id"), id},
                     {QStringLiteral("type"), QStringLiteral("todo_learning_activity")},
                     {QStringLiteral("title"), rows->value(3).toString()},
                     {QStringLiteral("name"), rows->value(3).toString()},
                     {QStringLiteral("description"), rows->value(4).toString()},
                     {QStringLiteral("due_date"), orNull(rows->value(5))},
                     {QStringLiteral("priority"), rows->value(6).toLongLong()},
                     {QStringLiteral("knowledge_area"), knowledgeAreaRows(parsedArray(rows->value(7)), id)},
                     {QStringLiteral("learning_path_id"), rows->value(1).toLongLong()},
                     {QStringLiteral("learning_path"), path},
                     {QStringLiteral("is_completed"), !rows->value(9).isNull()},
                     {QStringLiteral("completed_on"), orNull(rows->value(9))},
                     {QStringLiteral("can"), QJsonObject{{QStringLiteral("reopen"), false}}}};
    Q_UNUSED(origin);
    return item;
}

ServerReply TodoArea::itemPreview(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const QJsonObject item = id ? itemReply(*id, *request.userId, request.origin()) : QJsonObject();
    if (item.isEmpty())
        return Envelope::notFound();
    return Envelope::ok(item);
}

ServerReply TodoArea::markTodo(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const std::optional<QJsonObject> found = id ? row(*id, *request.userId) : std::nullopt;
    if (!found)
        return Envelope::notFound();
    // The client sends the flag as a query item and in the JSON body; the body wins.
    const QJsonValue bodyFlag =
        QJsonDocument::fromJson(request.body).object().value(QLatin1String("mark_as_done"));
    bool done = false;
    if (bodyFlag.isBool()) {
        done = bodyFlag.toBool();
    } else {
        const QString item = request.query.queryItemValue(QStringLiteral("markAsDone"), QUrl::FullyDecoded);
        if (item != QLatin1String("1") && item != QLatin1String("0"))
            return Envelope::validation(QStringLiteral("The mark as done field is required."));
        done = item == QLatin1String("1");
    }
    const QVariant completedOn = done ? QVariant(today()) : QVariant();
    if (!m_database.run(text("UPDATE todos SET completed_on = ? WHERE id = ?"), {completedOn, *id}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(QJsonObject{{QStringLiteral("id"), *id},
                                    {QStringLiteral("name"), found->value(QLatin1String("title"))},
                                    {QStringLiteral("is_completed"), done},
                                    {QStringLiteral("completed_on"), orNull(completedOn)}},
                        QStringLiteral("Todo updated successfully"));
}

ServerReply TodoArea::markItem(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const QJsonObject item = id ? itemReply(*id, *request.userId, request.origin()) : QJsonObject();
    if (item.isEmpty())
        return Envelope::notFound();
    const QString day = today();
    if (!m_database.run(text("UPDATE learning_path_items SET completed_on = ? WHERE id = ?"), {day, *id}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    QJsonObject reply{{QStringLiteral("id"), *id},
                      {QStringLiteral("name"), item.value(QLatin1String("title"))},
                      {QStringLiteral("is_completed"), true},
                      {QStringLiteral("completed_on"), day}};
    // The item that completes its path earns the path's certificate.
    QJsonObject certificate = parsedObject(
        m_database.scalar(text("SELECT certificate FROM learning_path_items WHERE id = ?"), {*id}));
    if (!certificate.isEmpty()) {
        certificate.remove(QStringLiteral("name"));
        certificate.insert(QStringLiteral("created_at"),
                           QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        certificate.insert(QStringLiteral("earned_on"), day);
        reply.insert(QStringLiteral("certificate"), withOrigin(certificate, request.origin()));
    }
    return Envelope::ok(reply, QStringLiteral("Item completed"));
}

ServerReply TodoArea::deleteTodo(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id || !row(*id, *request.userId))
        return Envelope::notFound();
    if (!m_database.run(text("DELETE FROM todo_assigners WHERE todo_id = ?"), {*id}) ||
        !m_database.run(text("DELETE FROM todos WHERE id = ?"), {*id}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(true, QStringLiteral("Todo deleted successfully"));
}

ServerReply TodoArea::knowledgeAreas(const ServerRequest &) const
{
    QJsonArray areas;
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT id, name FROM todo_knowledge_areas ORDER BY name"));
    while (rows && rows->next())
        areas.append(QJsonObject{{QStringLiteral("id"), rows->value(0).toLongLong()},
                                 {QStringLiteral("name"), rows->value(1).toString()}});
    return Envelope::ok(areas);
}

ServerReply TodoArea::courses(const ServerRequest &request) const
{
    const QString search =
        request.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();
    QString sql = text("SELECT id, name, image, access_right, available FROM courses WHERE is_published = 1"
                       " AND is_archived = 0");
    QVariantList values;
    if (!search.isEmpty()) {
        sql += text(" AND name LIKE ? ESCAPE '\\'");
        values.append(likePattern(search));
    }
    sql += text(" ORDER BY name COLLATE NOCASE, id");
    QJsonArray found;
    std::optional<Database::Rows> rows = m_database.run(sql, values);
    const QString origin = request.origin();
    while (rows && rows->next()) {
        QJsonObject course{{QStringLiteral("id"), rows->value(0).toLongLong()},
                           {QStringLiteral("name"), rows->value(1).toString()},
                           {QStringLiteral("access_right"), rows->value(3).toString()},
                           {QStringLiteral("is_available"), rows->value(4).toBool()}};
        if (!rows->value(2).isNull()) {
            course.insert(QStringLiteral("image"), rows->value(2).toString());
            course.insert(QStringLiteral("image_url"), withOrigin(rows->value(2).toString(), origin));
        }
        found.append(course);
    }
    return Envelope::ok(found);
}
