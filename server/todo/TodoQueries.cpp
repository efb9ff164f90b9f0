#include "server/todo/TodoArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/app/PageRepeat.h"
#include "server/todo/TodoRows.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

// What the to-do area reads for a reply: the lists' selection, the open list and a page of the
// completed one, a to-do and a learning-path item as the learner sees them, their knowledge areas,
// and what a change must know (who made a to-do, how many are open, the learner's name).

using namespace ListRows;
using namespace TodoRows;

std::optional<StoredMembers> TodoRows::storedMembers(QByteArrayView object)
{
    StoredMembers members;
    qsizetype at = 0;
    const qsizetype size = object.size();
    const auto expect = [&](char c) { return at < size && object[at++] == c; };
    if (!expect('{'))
        return std::nullopt;
    if (at < size && object[at] == '}')
        return at + 1 == size ? std::optional(members) : std::nullopt;
    while (at < size) {
        if (!expect('"'))
            return std::nullopt;
        const qsizetype keyStart = at;
        while (at < size && object[at] != '"') {
            const uchar c = uchar(object[at]);
            if (c == '\\' || c < 0x20 || c >= 0x80)
                return std::nullopt;
            ++at;
        }
        const QByteArrayView key = object.sliced(keyStart, at - keyStart);
        if (!expect('"') || !expect(':'))
            return std::nullopt;
        // The value: a string, an object or array (strings in it skipped whole), or a scalar.
        const qsizetype valueStart = at;
        int depth = 0;
        bool inString = false;
        while (at < size) {
            const char c = object[at];
            if (inString) {
                if (c == '\\')
                    ++at;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0)
                    break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
            ++at;
        }
        if (at >= size || inString || at == valueStart)
            return std::nullopt;
        members.append({key, object.sliced(valueStart, at - valueStart)});
        if (object[at] == '}')
            return at + 1 == size ? std::optional(members) : std::nullopt;
        ++at;
    }
    return std::nullopt;
}

void TodoRows::writeListRow(JsonWriter &out, const Database::Rows &rows)
{
    const QByteArray stored = rows.value(9).toByteArray();
    const std::optional<StoredMembers> kindKeys = storedMembers(stored);
    if (!kindKeys) {
        out.value(listRow(rows));
        return;
    }
    // The row's own members, in sorted order.
    using Member = std::pair<QLatin1StringView, std::function<void()>>;
    const Member own[] = {
        {QLatin1StringView("assigned_by"), [&] { out.string(rows.value(11).toString()); }},
        {QLatin1StringView("assigned_user_id"), [&] { out.value(rows.value(12)); }},
        {QLatin1StringView("description"), [&] { out.string(rows.value(3).toString()); }},
        {QLatin1StringView("due_date"), [&] { out.value(rows.value(4)); }},
        {QLatin1StringView("id"), [&] { out.integer(rows.value(0).toLongLong()); }},
        {QLatin1StringView("is_assigned_by_logged_in_user"), [&] { out.boolean(rows.value(13).toBool()); }},
        {QLatin1StringView("is_deadline_mandatory"), [&] { out.boolean(rows.value(7).toBool()); }},
        {QLatin1StringView("is_mandatory"), [&] { out.boolean(rows.value(6).toBool()); }},
        {QLatin1StringView("priority"), [&] { out.value(rows.value(5)); }},
        {QLatin1StringView("title"), [&] { out.string(rows.value(2).toString()); }},
        {QLatin1StringView("type"), [&] { out.string(rows.value(1).toString()); }},
    };
    out.beginObject();
    qsizetype next = 0;
    for (const Member &member : own) {
        const QByteArrayView name(member.first.data(), member.first.size());
        while (next < kindKeys->size() && kindKeys->at(next).first < name) {
            const auto &[key, value] = kindKeys->at(next++);
            out.key(QLatin1StringView(key.data(), key.size())).encoded(value);
        }
        if (next < kindKeys->size() && kindKeys->at(next).first == name)
            continue;
        out.key(member.first);
        member.second();
    }
    while (next < kindKeys->size()) {
        const auto &[key, value] = kindKeys->at(next++);
        out.key(QLatin1StringView(key.data(), key.size())).encoded(value);
    }
    out.endObject();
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
    // then the upcoming ones, each row written as it is read.
    JsonWriter overdue;
    JsonWriter upcoming;
    overdue.beginArray();
    upcoming.beginArray();
    qint64 overdueCount = 0;
    std::optional<Database::Rows> rows =
        m_database.run(rowColumns + selection.where + text(" ORDER BY t.due_date IS NULL, t.due_date, t.id"),
                       selection.values);
    const QString day = today();
    while (rows && rows->next()) {
        const QVariant due = rows->value(4);
        const bool late = !due.isNull() && due.toString() < day;
        overdueCount += late ? 1 : 0;
        writeListRow(late ? overdue : upcoming, *rows);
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

QJsonObject TodoArea::completedPage(const Selection &selection, const Paging &paging,
                                    const ServerRequest &request) const
{
    const QString &where = selection.where;
    const QVariantList &values = selection.values;
    const qint64 total = m_database.scalar(text("SELECT COUNT(*) FROM todos t") + where, values).toLongLong();
    const QString select = rowColumns + where + text(" ORDER BY t.completed_on DESC, t.id LIMIT ? OFFSET ?");
    QJsonArray data;
    for (const QJsonObject &todo :
         pageRows<QJsonObject>(m_database, m_repeat, request.routeName, select, values, paging,
                               [](auto &row) { return listRow(row); }))
        data.append(todo);
    return pageObject(data, total, paging, request.origin() + request.path());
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
