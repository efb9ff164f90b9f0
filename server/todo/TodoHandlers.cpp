#include "server/app/SeedDates.h"
#include "server/todo/TodoArea.h"

#include "server/assign/AssignArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseRows.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"
#include "server/todo/TodoRows.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

// The to-do area's routes: what each reads of its request, the checks of a change, and the reply.

using namespace ListRows;
using namespace TodoRows;

namespace {

// "filters[status]", "filters[type][0]", and the numbered assigner and priority items; a reason when
// one is not understood.
bool readFilters(const ServerRequest &request, TodoArea::ListFilter *filter, QString *error)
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

QByteArray TodoArea::openListKey(const ServerRequest &request)
{
    QByteArray key = request.routeName.toUtf8();
    key += '\n' + QByteArray::number(request.userId.value_or(0));
    key += '\n' + request.origin().toUtf8();
    key += '\n' + request.encodedPath.toUtf8() + '?' + request.rawQuery.toUtf8();
    return key;
}

void TodoArea::addRoutes(Router &router)
{
    // The reads run on the server's worker threads: they only read the tables, and the open lists'
    // kept replies lock. The changes stay on the server's thread.
    const auto read = [this](QString name, QString path,
                             ServerReply (TodoArea::*handler)(const ServerRequest &) const) {
        return Router::Route{
            std::move(name),
            "GET",
            Router::mobile(path),
            Router::Access::signedIn,
            [this, handler](const ServerRequest &request) { return (this->*handler)(request); },
            true};
    };
    const auto change = [this](QString name, QByteArray method, QString path,
                               ServerReply (TodoArea::*handler)(const ServerRequest &)) {
        return Router::Route{
            std::move(name), std::move(method), Router::mobile(path), Router::Access::signedIn,
            [this, handler](const ServerRequest &request) { return (this->*handler)(request); }};
    };
    Router::Route todoList = read(QStringLiteral("todoList"), QStringLiteral("/todo"), &TodoArea::list);
    todoList.kept = [this](const ServerRequest &request) { return m_openLists.find(openListKey(request)); };
    router.add(std::move(todoList));
    router.add(read(QStringLiteral("todoDetails"), QStringLiteral("/todo/{id}"), &TodoArea::details));
    router.add(
        change(QStringLiteral("deleteTodo"), "DELETE", QStringLiteral("/todo/{id}"), &TodoArea::deleteTodo));
    router.add(change(QStringLiteral("markAsCompleteTodo"), "PATCH", QStringLiteral("/todo/{id}/status"),
                      &TodoArea::markTodo));
    router.add(read(QStringLiteral("learningPathActivityPreview"),
                    QStringLiteral("/learning-path-item/{id}/preview"), &TodoArea::itemPreview));
    router.add(change(QStringLiteral("learningPathActivityMarkAsComplete"), "PATCH",
                      QStringLiteral("/mentee/learning-path-item/{id}/update-status"), &TodoArea::markItem));
    router.add(read(QStringLiteral("todoKnowledgeAreaTags"), QStringLiteral("/user/knowledge-area-listing"),
                    &TodoArea::knowledgeAreas));
    router.add(
        read(QStringLiteral("todoFilterSearch"), QStringLiteral("/todo/masters/list"), &TodoArea::assigners));
    router.add(
        change(QStringLiteral("todoAddActicity"), "POST", QStringLiteral("/todo"), &TodoArea::addTodo));
    router.add(change(QStringLiteral("editTodoActivity"), "PATCH", QStringLiteral("/todo/{id}"),
                      &TodoArea::editTodo));
    router.add(change(QStringLiteral("reopenActivity"), "PATCH", QStringLiteral("/todo/{id}/reopen"),
                      &TodoArea::reopenTodo));
    router.add(change(QStringLiteral("reopenLearningpathActivity"), "PATCH",
                      QStringLiteral("/mentee/learning-path-item/{id}/reopen"), &TodoArea::reopenItem));
    router.add(
        read(QStringLiteral("getTodoCourses"), QStringLiteral("/mytodo-course-list"), &TodoArea::courses));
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
    const Selection selected = selection(filter, *request.userId);
    if (filter.status != QLatin1String("completed"))
        return m_openLists.get(
            openListKey(request), [&] { return openTodos(selected); },
            [](const ServerReply &reply) { return reply.status == 200; });
    return completedPage(selected, *paging, request);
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
    if (!m_database.run(text("UPDATE todos SET completed_on = ? WHERE id = ?"), {completedOn, *id}) ||
        !storeListRow(*id))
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
        certificate.insert(QStringLiteral("created_at"), SeedDates::now().toString(Qt::ISODate));
        certificate.insert(QStringLiteral("earned_on"), day);
        reply.insert(QStringLiteral("certificate"), CourseRows::withOrigin(certificate, request.origin()));
    }
    return Envelope::ok(reply, QStringLiteral("Item completed"));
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

bool TodoArea::addAssigned(const Database &database, const Assigned &assigned)
{
    qint64 id = std::max<qint64>(2000, database.scalar(text("SELECT MAX(id) FROM todos")).toLongLong());
    const std::optional<QVariant> due = dueDayOf(assigned.dueDate);
    for (qint64 learner : assigned.learners) {
        // The lists' generated colleagues have no account to hold a to-do.
        if (!database.scalar(text("SELECT 1 FROM users WHERE id = ?"), {learner}).isValid())
            continue;
        ++id;
        if (!database.run(text("INSERT INTO todos (id, user_id, type, title, description, due_date, priority,"
                               " is_mandatory, is_deadline_mandatory, fields, details)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '{}')"),
                          {id, learner, assigned.type, assigned.title, text("") + assigned.note,
                           due ? *due : QVariant(), assigned.priority, assigned.mandatory,
                           assigned.deadlineMandatory, compact(assigned.fields)}) ||
            !database.run(text("INSERT INTO todo_assigners (todo_id, user_id, position) VALUES (?, ?, 0)"),
                          {id, assigned.assigner}) ||
            !storeListRows(database, text(" WHERE t.id = ?"), {id}))
            return false;
    }
    return true;
}

ServerReply TodoArea::addTodo(const ServerRequest &request)
{
    const QJsonObject fields = sentFields(request);
    const QString type = fields.value(QLatin1String("type")).toVariant().toString();
    if (type == courseKind && !fields.contains(QLatin1String("course_id")))
        return Envelope::validation(QStringLiteral("The course id field is required."));
    if (const std::optional<QString> reason = refusal(fields, *request.userId))
        return Envelope::validation(*reason);
    // A course given to colleagues: one to-do for each learner the recipients stand for.
    if (type == courseKind && fields.contains(QLatin1String("assign_to")))
        return assignCourse(fields, *request.userId);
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
                        {id, *request.userId}) ||
        !storeListRow(id))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(QJsonArray{true}, QStringLiteral("Todo added successfully"));
}

ServerReply TodoArea::assignCourse(const QJsonObject &fields, qint64 assigner)
{
    const qint64 course = *numberOf(fields.value(QLatin1String("course_id")));
    const QJsonValue sent = fields.value(QLatin1String("assign_to"));
    const QJsonArray ids = idList(sent);
    if (!sent.isArray() || ids.size() != sent.toArray().size())
        return Envelope::validation(QStringLiteral("The selected users are invalid."));
    QList<qint64> recipients;
    for (const QJsonValue &id : ids)
        recipients.append(id.toInteger());
    if (const std::optional<QString> reason =
            AssignArea::refusal(m_database, QStringLiteral("course"), course, recipients))
        return Envelope::validation(*reason);
    Assigned assigned;
    assigned.type = courseKind;
    assigned.title = m_database.scalar(text("SELECT name FROM courses WHERE id = ?"), {course}).toString();
    assigned.fields =
        QJsonObject{{QStringLiteral("course_id"), course},
                    {QStringLiteral("course_progress"), 0},
                    {QStringLiteral("course_type"),
                     m_database.scalar(text("SELECT type FROM courses WHERE id = ?"), {course}).toString()},
                    {QStringLiteral("last_visited_structure_primary_id"), QJsonValue()}};
    assigned.learners = AssignArea::learners(m_database, QStringLiteral("course"), course, recipients);
    assigned.assigner = assigner;
    assigned.dueDate = fields.value(QLatin1String("due_date")).toString();
    assigned.mandatory = flagOf(fields.value(QLatin1String("is_mandatory"))).value_or(false);
    assigned.deadlineMandatory = flagOf(fields.value(QLatin1String("is_deadline_mandatory"))).value_or(false);
    if (!addAssigned(m_database, assigned))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(QJsonArray{true}, QStringLiteral("Course assigned successfully"));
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
            {title, description, due, priority, mandatory, compact(kindFields), compact(details), *id}) ||
        !storeListRow(*id))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(true, QStringLiteral("Todo updated successfully"));
}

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
                        {sent->first, compact(details), *id}) ||
        !storeListRow(*id))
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
