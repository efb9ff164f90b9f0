#pragma once

// What the to-do area's seed, queries and handlers share: the kinds of to-do, the list row as the
// list routes send it, the list's filter, and the small JSON and date pieces of its rows.

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/app/SeedDates.h"
#include "server/kit/JsonWriter.h"
#include "server/kit/Text.h"
#include "server/todo/TodoArea.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace TodoRows {

inline QByteArray compact(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

inline QJsonObject parsedObject(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toByteArray()).object();
}

inline QJsonArray parsedArray(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toByteArray()).array();
}

// A day relative to the day the database was built; null stays null.
inline QVariant dayFrom(const QJsonValue &days)
{
    if (!days.isDouble())
        return QVariant();
    return SeedDates::today().addDays(days.toInteger()).toString(Qt::ISODate);
}

inline QString today()
{
    return SeedDates::today().toString(Qt::ISODate);
}

// The kinds of to-do a list may be filtered by.
inline const QStringList kinds{QStringLiteral("todo_learning_activity"),
                               QStringLiteral("todo_course"),
                               QStringLiteral("todo_snippet"),
                               QStringLiteral("todo_event"),
                               QStringLiteral("structure_secondary_session"),
                               QStringLiteral("structure_secondary_assignment")};

// The columns of a list row (listRow reads them by place), over the to-dos as "t".
inline const QString rowColumns = QStringLiteral(
    "SELECT t.id, t.type, t.title, t.description, t.due_date, t.priority, t.is_mandatory,"
    " t.is_deadline_mandatory, t.completed_on, t.fields, t.details,"
    " (SELECT group_concat(u.first_name || ' ' || u.last_name, ', ') FROM (SELECT a.user_id FROM "
    "todo_assigners a"
    "  WHERE a.todo_id = t.id ORDER BY a.position) AS x JOIN users u ON u.id = x.user_id) AS assigned_by,"
    " (SELECT a.user_id FROM todo_assigners a WHERE a.todo_id = t.id ORDER BY a.position LIMIT 1) AS "
    "first_assigner,"
    " EXISTS (SELECT 1 FROM todo_assigners a WHERE a.todo_id = t.id AND a.user_id = t.user_id) AS by_self"
    " FROM todos t");

// A to-do as the lists send it: its columns, then the keys of its kind.
inline QJsonObject listRow(const Database::Rows &rows)
{
    QJsonObject todo{{QStringLiteral("id"), rows.value(0).toLongLong()},
                     {QStringLiteral("type"), rows.value(1).toString()},
                     {QStringLiteral("title"), rows.value(2).toString()},
                     {QStringLiteral("description"), rows.value(3).toString()},
                     {QStringLiteral("due_date"), ListRows::orNull(rows.value(4))},
                     {QStringLiteral("priority"), ListRows::orNull(rows.value(5))},
                     {QStringLiteral("is_mandatory"), rows.value(6).toBool()},
                     {QStringLiteral("is_deadline_mandatory"), rows.value(7).toBool()},
                     {QStringLiteral("assigned_by"), rows.value(11).toString()},
                     {QStringLiteral("assigned_user_id"), ListRows::orNull(rows.value(12))},
                     {QStringLiteral("is_assigned_by_logged_in_user"), rows.value(13).toBool()}};
    const QJsonObject fields = parsedObject(rows.value(9));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        todo.insert(it.key(), it.value());
    return todo;
}

// The two kinds a learner adds and edits.
inline const QString activityKind = QStringLiteral("todo_learning_activity");
inline const QString courseKind = QStringLiteral("todo_course");

} // namespace TodoRows

// What a list request asks for: its status ("incomplete" or "completed"), kind, title search,
// assigners and priorities.
struct TodoArea::ListFilter {
    QString status;
    QString type;
    QString search;
    QList<qint64> assigners;
    QList<qint64> priorities;
};

// The learner's to-dos a filter picks: a WHERE clause over the list row's "t", and its values.
struct TodoArea::Selection {
    QString where;
    QVariantList values;
};
