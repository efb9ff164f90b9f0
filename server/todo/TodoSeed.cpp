#include "server/todo/TodoArea.h"

#include "server/app/Database.h"
#include "server/todo/TodoRows.h"

#include <QJsonArray>
#include <QJsonObject>

// The to-do area's tables and the seed's rows in them.

using namespace TodoRows;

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
                           " details TEXT NOT NULL DEFAULT '{}',"
                           // The row as the lists send it (see storeListRows).
                           " list_row TEXT NOT NULL DEFAULT '{}')"),
            // A learner's open and completed to-dos, the completed ones in the order their pages take.
            QStringLiteral("CREATE INDEX todos_by_learner ON todos (user_id, completed_on DESC, id)"),
            // A learner's open to-dos in the order the open list sends them, so that it is read
            // without a sort.
            QStringLiteral("CREATE INDEX todos_open_by_due ON todos (user_id, due_date IS NULL, due_date, id)"
                           " WHERE completed_on IS NULL"),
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
    if (!storeListRows(database, QString(), {}, error))
        return false;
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
