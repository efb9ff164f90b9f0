#include "server/todo/TodoArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/app/PageRepeat.h"
#include "server/app/SeedDates.h"
#include "server/course/CourseRows.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"

#include <QDate>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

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
    return SeedDates::today().addDays(days.toInteger()).toString(Qt::ISODate);
}

QString today()
{
    return SeedDates::today().toString(Qt::ISODate);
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

const QString activityKind = QStringLiteral("todo_learning_activity");
const QString courseKind = QStringLiteral("todo_course");

// The fields of an add or edit: a JSON object body, else a form body ("related_ka[]" items gathered
// into a list). The activity fields also come as query items; the body is what counts.
QJsonObject sentFields(const ServerRequest &request)
{
    const QJsonDocument json = QJsonDocument::fromJson(request.body);
    if (json.isObject())
        return json.object();
    QJsonObject fields;
    const QUrlQuery form(QString::fromUtf8(request.body));
    for (const auto &[name, value] : form.queryItems(QUrl::FullyDecoded)) {
        if (name.endsWith(QLatin1String("[]"))) {
            const QString key = name.chopped(2);
            QJsonArray list = fields.value(key).toArray();
            list.append(value);
            fields.insert(key, list);
        } else {
            fields.insert(name, value);
        }
    }
    return fields;
}

std::optional<bool> flagOf(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    const QString text = value.toVariant().toString();
    if (text == QLatin1String("1") || text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("0") || text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<qint64> numberOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toInteger();
    bool ok = false;
    const qint64 number = value.toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// "yyyy-MM-dd" or empty; nothing when it is neither.
std::optional<QVariant> dueDayOf(const QJsonValue &value)
{
    const QString text = value.toVariant().toString();
    if (text.isEmpty())
        return QVariant();
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!shape.match(text).hasMatch() || !QDate::fromString(text, Qt::ISODate).isValid())
        return std::nullopt;
    return QVariant(text);
}

QJsonArray idList(const QJsonValue &value)
{
    QJsonArray ids;
    for (const QJsonValue &id : value.toArray())
        if (const std::optional<qint64> number = numberOf(id))
            ids.append(*number);
    return ids;
}

} // namespace

QStringList TodoArea::schema() const
{
    return {QStringLiteral("CREATE TABLE todo_knowledge_areas (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"),
            // Picker courses whose availability the list leaves out, as older servers do.
            QStringLiteral("CREATE TABLE todo_picker_unmarked (course_id INTEGER PRIMARY KEY)"),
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
    if (seed.contains(QLatin1String("open_todo_limit")))
        m_openTodoLimit = seed.value(QLatin1String("open_todo_limit")).toInteger();
    for (const QJsonValue &value : seed.value(QLatin1String("picker_without_availability")).toArray())
        if (!database.run(text("INSERT INTO todo_picker_unmarked (course_id) VALUES (?)"),
                          {value.toInteger()}, error))
            return false;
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
                               " description, due_date, priority, knowledge_area, certificate, completed_on)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {item.value(QLatin1String("id")).toInteger(),
                           item.value(QLatin1String("user_id")).toInteger(),
                           item.value(QLatin1String("learning_path_id")).toInteger(),
                           item.value(QLatin1String("learning_path_name")).toString(),
                           item.value(QLatin1String("title")).toString(),
                           item.value(QLatin1String("description")).toString(),
                           dayFrom(item.value(QLatin1String("due_in_days"))),
                           item.value(QLatin1String("priority")).toInteger(),
                           compact(item.value(QLatin1String("knowledge_area")).toArray()),
                           certificate.isObject() ? QVariant(compact(certificate.toObject())) : QVariant(),
                           item.value(QLatin1String("completed_days_ago")).isDouble()
                               ? dayFrom(-item.value(QLatin1String("completed_days_ago")).toInteger())
                               : QVariant()},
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
    router.add({QStringLiteral("todoFilterSearch"), "GET",
                Router::mobile(QStringLiteral("/todo/masters/list")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return assigners(request); }});
    router.add({QStringLiteral("todoAddActicity"), "POST", Router::mobile(QStringLiteral("/todo")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return addTodo(request); }});
    router.add({QStringLiteral("editTodoActivity"), "PATCH", Router::mobile(QStringLiteral("/todo/{id}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return editTodo(request); }});
    router.add({QStringLiteral("reopenActivity"), "PATCH",
                Router::mobile(QStringLiteral("/todo/{id}/reopen")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return reopenTodo(request); }});
    router.add({QStringLiteral("reopenLearningpathActivity"), "PATCH",
                Router::mobile(QStringLiteral("/mentee/learning-path-item/{id}/reopen")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return reopenItem(request); }});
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
    // The learner is named "Self", as the platform names a to-do's maker when it is the viewer.
    QJsonArray names;
    std::optional<Database::Rows> assigners = m_database.run(
        text("SELECT u.first_name || ' ' || u.last_name, u.id FROM todo_assigners a JOIN users u ON u.id ="
             " a.user_id WHERE a.todo_id = ? ORDER BY a.position"),
        {*id});
    while (assigners && assigners->next())
        names.append(assigners->value(1).toLongLong() == *request.userId ? QStringLiteral("Self")
                                                                         : assigners->value(0).toString());
    // A to-do of a learning path names its path.
    if (todo.contains(QLatin1String("learning_path_id")))
        todo.insert(QStringLiteral("learning_path"),
                    QJsonObject{{QStringLiteral("id"), todo.value(QLatin1String("learning_path_id"))},
                                {QStringLiteral("name"), todo.value(QLatin1String("learning_path_name"))}});
    todo.insert(QStringLiteral("assigned_by"), names.size() == 1 ? names.at(0) : QJsonValue(names));
    todo.insert(QStringLiteral("is_completed"), !todo.value(QLatin1String("completed_on")).isNull());
    todo.insert(QStringLiteral("user_id"), *request.userId);
    if (todo.value(QLatin1String("priority")).isNull())
        todo.remove(QStringLiteral("priority"));
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.key() == QLatin1String("knowledge_area"))
            todo.insert(it.key(), knowledgeAreaRows(it.value().toArray(), *id));
        else
            todo.insert(it.key(), CourseRows::withOrigin(it.value(), request.origin()));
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
        reply.insert(QStringLiteral("certificate"), CourseRows::withOrigin(certificate, request.origin()));
    }
    return Envelope::ok(reply, QStringLiteral("Item completed"));
}

bool TodoArea::madeBy(qint64 id, qint64 viewer) const
{
    // Course to-dos stay the learner's to reschedule and remove, whoever assigned them.
    if (m_database.scalar(text("SELECT type FROM todos WHERE id = ?"), {id}).toString() != activityKind)
        return true;
    return m_database
        .scalar(text("SELECT COUNT(*) = 1 AND MIN(user_id) = ? FROM todo_assigners WHERE todo_id = ?"),
                {viewer, id})
        .toBool();
}

ServerReply TodoArea::deleteTodo(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id || !row(*id, *request.userId))
        return Envelope::notFound();
    // Only the activities the learner made for themselves are theirs to delete.
    if (!madeBy(*id, *request.userId))
        return Envelope::failed(403, QStringLiteral("This to-do was assigned to you and cannot be deleted."));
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
    QString sql = text("SELECT id, name, image, access_right, available,"
                       " EXISTS (SELECT 1 FROM todo_picker_unmarked p WHERE p.course_id = courses.id)"
                       " FROM courses WHERE is_published = 1 AND is_archived = 0");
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
                           {QStringLiteral("access_right"), rows->value(3).toString()}};
        if (!rows->value(5).toBool())
            course.insert(QStringLiteral("is_available"), rows->value(4).toBool());
        if (!rows->value(2).isNull()) {
            course.insert(QStringLiteral("image"), rows->value(2).toString());
            course.insert(QStringLiteral("image_url"),
                          CourseRows::withOrigin(rows->value(2).toString(), origin));
        }
        found.append(course);
    }
    return Envelope::ok(found);
}

ServerReply TodoArea::assigners(const ServerRequest &request) const
{
    // Everyone who assigned one of the learner's to-dos, the learner as "Self".
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT DISTINCT u.id, u.first_name || ' ' || u.last_name, u.email FROM todo_assigners a"
             " JOIN todos t ON t.id = a.todo_id JOIN users u ON u.id = a.user_id WHERE t.user_id = ?"
             " ORDER BY u.id = t.user_id DESC, u.first_name, u.id"),
        {*request.userId});
    QJsonArray found;
    while (rows && rows->next()) {
        const qint64 id = rows->value(0).toLongLong();
        found.append(QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"),
                                  id == *request.userId ? QStringLiteral("Self") : rows->value(1).toString()},
                                 {QStringLiteral("email"), rows->value(2).toString()}});
    }
    return Envelope::ok(QJsonObject{{QStringLiteral("assigned_by"), found}});
}

std::optional<QString> TodoArea::refusal(const QJsonObject &fields, qint64 viewer) const
{
    Q_UNUSED(viewer);
    const QString type = fields.value(QLatin1String("type")).toVariant().toString();
    if (fields.contains(QLatin1String("due_date")) && !dueDayOf(fields.value(QLatin1String("due_date"))))
        return QStringLiteral("The due date does not match the format Y-m-d.");
    if (type == activityKind) {
        if (fields.value(QLatin1String("title")).toVariant().toString().trimmed().isEmpty())
            return QStringLiteral("The title field is required.");
        if (fields.contains(QLatin1String("priority"))) {
            const std::optional<qint64> priority = numberOf(fields.value(QLatin1String("priority")));
            if (!priority || *priority < 0 || *priority > 2)
                return QStringLiteral("The selected priority is invalid.");
        }
        const QJsonArray areas = fields.value(QLatin1String("related_ka")).toArray();
        if (idList(areas).size() != areas.size())
            return QStringLiteral("The selected related ka is invalid.");
        for (const QJsonValue &id : idList(areas))
            if (!m_database.scalar(text("SELECT id FROM todo_knowledge_areas WHERE id = ?"), {id.toInteger()})
                     .isValid())
                return QStringLiteral("The selected related ka is invalid.");
        return std::nullopt;
    }
    if (type == courseKind) {
        if (!fields.contains(QLatin1String("course_id")))
            return std::nullopt;
        const std::optional<qint64> course = numberOf(fields.value(QLatin1String("course_id")));
        if (!course || m_database
                           .scalar(text("SELECT id FROM courses WHERE id = ? AND is_published = 1"
                                        " AND is_archived = 0 AND available = 1"),
                                   {*course})
                           .isNull())
            return QStringLiteral("The selected course is not available.");
        return std::nullopt;
    }
    return QStringLiteral("The selected type is invalid.");
}

ServerReply TodoArea::addTodo(const ServerRequest &request)
{
    const QJsonObject fields = sentFields(request);
    const QString type = fields.value(QLatin1String("type")).toVariant().toString();
    if (type == courseKind && !fields.contains(QLatin1String("course_id")))
        return Envelope::validation(QStringLiteral("The course id field is required."));
    if (const std::optional<QString> reason = refusal(fields, *request.userId))
        return Envelope::validation(*reason);
    const qint64 id =
        std::max<qint64>(2000, m_database.scalar(text("SELECT MAX(id) FROM todos")).toLongLong()) + 1;
    const bool mandatory = flagOf(fields.value(QLatin1String("is_mandatory"))).value_or(false);
    QString title = fields.value(QLatin1String("title")).toVariant().toString();
    QJsonObject kindFields;
    QJsonObject details;
    QVariant priority;
    if (type == activityKind) {
        kindFields.insert(QStringLiteral("learning_activity_id"), id);
        details.insert(QStringLiteral("knowledge_area"), idList(fields.value(QLatin1String("related_ka"))));
        details.insert(
            QStringLiteral("is_proof_of_completion_required"),
            flagOf(fields.value(QLatin1String("is_proof_of_completion_required"))).value_or(false));
        details.insert(QStringLiteral("can"), QJsonObject{{QStringLiteral("reopen"), true}});
        priority = numberOf(fields.value(QLatin1String("priority"))).value_or(0);
    } else {
        const qint64 course = *numberOf(fields.value(QLatin1String("course_id")));
        title = m_database.scalar(text("SELECT name FROM courses WHERE id = ?"), {course}).toString();
        kindFields = QJsonObject{
            {QStringLiteral("course_id"), course},
            {QStringLiteral("course_progress"), 0},
            {QStringLiteral("course_type"),
             m_database.scalar(text("SELECT type FROM courses WHERE id = ?"), {course}).toString()},
            {QStringLiteral("last_visited_structure_primary_id"), QJsonValue()}};
    }
    if (!m_database.run(text("INSERT INTO todos (id, user_id, type, title, description, due_date, priority,"
                             " is_mandatory, is_deadline_mandatory, fields, details)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
                        {id, *request.userId, type, title.isNull() ? text("") : title,
                         text("") + fields.value(QLatin1String("description")).toVariant().toString(),
                         *dueDayOf(fields.value(QLatin1String("due_date"))), priority, mandatory,
                         compact(kindFields), compact(details)}) ||
        !m_database.run(text("INSERT INTO todo_assigners (todo_id, user_id, position) VALUES (?, ?, 0)"),
                        {id, *request.userId}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(QJsonArray{true}, QStringLiteral("Todo added successfully"));
}

ServerReply TodoArea::editTodo(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const QVariant owner =
        id ? m_database.scalar(text("SELECT user_id FROM todos WHERE id = ?"), {*id}) : QVariant();
    if (!owner.isValid() || owner.isNull())
        return Envelope::notFound();
    if (owner.toLongLong() != *request.userId)
        return Envelope::failed(403, QStringLiteral("This to-do belongs to another learner."));
    if (!madeBy(*id, *request.userId))
        return Envelope::failed(403, QStringLiteral("This to-do was assigned to you and cannot be edited."));
    const QString stored = m_database.scalar(text("SELECT type FROM todos WHERE id = ?"), {*id}).toString();
    QJsonObject fields = sentFields(request);
    const QString type = fields.value(QLatin1String("type")).toVariant().toString();
    if (type != stored || (type != activityKind && type != courseKind))
        return Envelope::validation(QStringLiteral("The selected type is invalid."));
    if (const std::optional<QString> reason = refusal(fields, *request.userId))
        return Envelope::validation(*reason);
    QJsonObject details =
        parsedObject(m_database.scalar(text("SELECT details FROM todos WHERE id = ?"), {*id}));
    QJsonObject kindFields =
        parsedObject(m_database.scalar(text("SELECT fields FROM todos WHERE id = ?"), {*id}));
    QString title = m_database.scalar(text("SELECT title FROM todos WHERE id = ?"), {*id}).toString();
    QString description =
        m_database.scalar(text("SELECT description FROM todos WHERE id = ?"), {*id}).toString();
    QVariant priority = m_database.scalar(text("SELECT priority FROM todos WHERE id = ?"), {*id});
    if (type == activityKind) {
        title = text("") + fields.value(QLatin1String("title")).toVariant().toString();
        if (fields.contains(QLatin1String("description")))
            description = text("") + fields.value(QLatin1String("description")).toVariant().toString();
        if (fields.contains(QLatin1String("priority")))
            priority = *numberOf(fields.value(QLatin1String("priority")));
        // Without "related_ka" the to-do keeps no areas, as the platform does.
        details.insert(QStringLiteral("knowledge_area"), idList(fields.value(QLatin1String("related_ka"))));
        if (const std::optional<bool> proof =
                flagOf(fields.value(QLatin1String("is_proof_of_completion_required"))))
            details.insert(QStringLiteral("is_proof_of_completion_required"), *proof);
    } else if (fields.contains(QLatin1String("course_id"))) {
        const qint64 course = *numberOf(fields.value(QLatin1String("course_id")));
        kindFields.insert(QStringLiteral("course_id"), course);
        title = m_database.scalar(text("SELECT name FROM courses WHERE id = ?"), {course}).toString();
    }
    QVariant due = m_database.scalar(text("SELECT due_date FROM todos WHERE id = ?"), {*id});
    if (fields.contains(QLatin1String("due_date")))
        due = *dueDayOf(fields.value(QLatin1String("due_date")));
    bool mandatory =
        m_database.scalar(text("SELECT is_deadline_mandatory FROM todos WHERE id = ?"), {*id}).toBool();
    if (const std::optional<bool> flag = flagOf(fields.value(QLatin1String("is_mandatory"))))
        mandatory = *flag;
    if (!m_database.run(
            text("UPDATE todos SET title = ?, description = ?, due_date = ?, priority = ?,"
                 " is_deadline_mandatory = ?, fields = ?, details = ? WHERE id = ?"),
            {title, description, due, priority, mandatory, compact(kindFields), compact(details), *id}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(true, QStringLiteral("Todo updated successfully"));
}

bool TodoArea::tooManyOpen(qint64 viewer) const
{
    return m_database
               .scalar(text("SELECT COUNT(*) FROM todos WHERE user_id = ? AND completed_on IS NULL"),
                       {viewer})
               .toLongLong() >= m_openTodoLimit;
}

QString TodoArea::learnerName(qint64 viewer) const
{
    return m_database.scalar(text("SELECT first_name || ' ' || last_name FROM users WHERE id = ?"), {viewer})
        .toString();
}

namespace {

QJsonObject reopenReply(bool completed, const QVariant &due, const QJsonObject &details,
                        const QJsonValue &canReopen)
{
    return QJsonObject{{QStringLiteral("is_completed"), completed},
                       {QStringLiteral("due_date"), orNull(due)},
                       {QStringLiteral("is_reopened"), details.value(QLatin1String("is_reopened")).toBool()},
                       {QStringLiteral("reopen_info"), details.value(QLatin1String("reopen_info")).isObject()
                                                           ? details.value(QLatin1String("reopen_info"))
                                                           : QJsonValue()},
                       {QStringLiteral("can"), QJsonObject{{QStringLiteral("reopen"), canReopen}}}};
}

// The new due day and reason of a reopen (a JSON body); nothing when the day is not "yyyy-MM-dd".
std::optional<std::pair<QString, QString>> reopenFields(const ServerRequest &request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const std::optional<QVariant> due = dueDayOf(body.value(QLatin1String("due_date")));
    if (!due || due->isNull())
        return std::nullopt;
    return std::pair{due->toString(), body.value(QLatin1String("reopen_comment")).toString()};
}

} // namespace

ServerReply TodoArea::reopenTodo(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const std::optional<QJsonObject> found = id ? row(*id, *request.userId) : std::nullopt;
    if (!found)
        return Envelope::notFound();
    QJsonObject details = found->value(QLatin1String("details")).toObject();
    if (found->value(QLatin1String("completed_on")).isNull())
        return Envelope::validation(QStringLiteral("Only a completed to-do can be reopened."));
    const std::optional<std::pair<QString, QString>> sent = reopenFields(request);
    if (!sent)
        return Envelope::validation(QStringLiteral("The due date does not match the format Y-m-d."));
    if (tooManyOpen(*request.userId))
        return Envelope::ok(reopenReply(true, found->value(QLatin1String("due_date")).toVariant(), details,
                                        QStringLiteral("ERR_MANY_TODO")));
    details.insert(QStringLiteral("is_reopened"), true);
    details.insert(QStringLiteral("reopen_info"),
                   QJsonObject{{QStringLiteral("reopened_on"), today()},
                               {QStringLiteral("reopened_by"), learnerName(*request.userId)},
                               {QStringLiteral("reason"), sent->second}});
    details.insert(QStringLiteral("can"), QJsonObject{{QStringLiteral("reopen"), true}});
    if (!m_database.run(text("UPDATE todos SET completed_on = NULL, due_date = ?, details = ? WHERE id = ?"),
                        {sent->first, compact(details), *id}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(reopenReply(false, sent->first, details, true), QStringLiteral("Todo reopened"));
}

ServerReply TodoArea::reopenItem(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const QJsonObject item = id ? itemReply(*id, *request.userId, request.origin()) : QJsonObject();
    if (item.isEmpty())
        return Envelope::notFound();
    if (!item.value(QLatin1String("is_completed")).toBool())
        return Envelope::validation(QStringLiteral("Only a completed item can be reopened."));
    const std::optional<std::pair<QString, QString>> sent = reopenFields(request);
    if (!sent)
        return Envelope::validation(QStringLiteral("The due date does not match the format Y-m-d."));
    if (tooManyOpen(*request.userId))
        return Envelope::ok(reopenReply(true, item.value(QLatin1String("due_date")).toVariant(),
                                        QJsonObject(), QStringLiteral("ERR_MANY_TODO")));
    if (!m_database.run(text("UPDATE learning_path_items SET completed_on = NULL, due_date = ? WHERE id = ?"),
                        {sent->first, *id}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    const QJsonObject details{{QStringLiteral("is_reopened"), true},
                              {QStringLiteral("reopen_info"),
                               QJsonObject{{QStringLiteral("reopened_on"), today()},
                                           {QStringLiteral("reopened_by"), learnerName(*request.userId)},
                                           {QStringLiteral("reason"), sent->second}}}};
    return Envelope::ok(reopenReply(false, sent->first, details, true), QStringLiteral("Item reopened"));
}
