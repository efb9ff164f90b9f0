#include "server/todo/TodoArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/app/PageRepeat.h"
#include "server/todo/TodoRows.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

// What the to-do area reads for a reply: the lists' selection, the open list and a page of the
// completed one, a to-do and a learning-path item as the learner sees them, their knowledge areas,
// and what a change must know (who made a to-do, how many are open, the learner's name).

using namespace ListRows;
using namespace TodoRows;

bool TodoArea::storeListRows(const Database &database, const QString &where, const QVariantList &values,
                             QString *error)
{
    std::optional<Database::Rows> rows = database.run(rowColumns + where, values, error);
    if (!rows)
        return false;
    QList<std::pair<qint64, QByteArray>> made;
    while (rows->next())
        made.append({rows->value(0).toLongLong(), JsonWriter::of(listRow(*rows))});
    for (const auto &[id, row] : std::as_const(made))
        if (!database.run(text("UPDATE todos SET list_row = ? WHERE id = ?"), {row, id}, error))
            return false;
    return true;
}

bool TodoArea::storeListRow(qint64 id) const
{
    return storeListRows(m_database, text(" WHERE t.id = ?"), {id});
}

TodoArea::Selection TodoArea::selection(const ListFilter &filter, qint64 viewer)
{
    const bool completed = filter.status == QLatin1String("completed");
    QString where = completed ? text(" WHERE t.user_id = ? AND t.completed_on IS NOT NULL")
                              : text(" WHERE t.user_id = ? AND t.completed_on IS NULL");
    QVariantList values{viewer};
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
    return {where, values};
}

ServerReply TodoArea::openTodos(const Selection &selection) const
{
    // Sorted by due day with the undated last, the overdue ones come first: a count and their rows,
    // then the upcoming ones, each row as it is kept.
    JsonWriter overdue;
    JsonWriter upcoming;
    overdue.beginArray();
    upcoming.beginArray();
    qint64 overdueCount = 0;
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT t.list_row, t.due_date FROM todos t") + selection.where +
                           text(" ORDER BY t.due_date IS NULL, t.due_date, t.id"),
                       selection.values);
    const QString day = today();
    while (rows && rows->next()) {
        const QVariant due = rows->value(1);
        const bool late = !due.isNull() && due.toString() < day;
        overdueCount += late ? 1 : 0;
        (late ? overdue : upcoming).encoded(rows->value(0).toByteArray());
    }
    overdue.endArray();
    upcoming.endArray();
    return Envelope::ok([&](JsonWriter &out) {
        out.beginObject();
        out.key(QLatin1StringView("overdue")).beginObject();
        out.key(QLatin1StringView("count")).integer(overdueCount);
        out.key(QLatin1StringView("data")).encoded(overdue.bytes());
        out.endObject();
        out.key(QLatin1StringView("upcoming")).encoded(upcoming.bytes());
        out.endObject();
    });
}

ServerReply TodoArea::completedPage(const Selection &selection, const Paging &paging,
                                    const ServerRequest &request) const
{
    // Read once through the learner's index in the page's order (completed last first, then as made).
    const QString order =
        text("SELECT t.id FROM todos t") + selection.where + text(" ORDER BY t.completed_on DESC, t.id");
    const auto kept = keptPage<QByteArray>(
        m_completedOrders, m_database, m_repeat, request.routeName, order, selection.values,
        text("SELECT t.id, t.list_row FROM todos t WHERE t.id IN (SELECT value FROM json_each(?))"), {},
        paging, [](auto &row) { return row.value(1).toByteArray(); });
    if (!kept)
        return Envelope::failed(500, QStringLiteral("Server error"));
    const auto &[total, rows] = *kept;
    return Envelope::ok([&](JsonWriter &out) {
        writePage(out, rows.size(), total, paging, request.origin() + request.path(), [&](JsonWriter &page) {
            for (const QByteArray &row : rows)
                page.encoded(row);
        });
    });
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
