#include "server/journal/JournalArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/app/SeedDates.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonDocument>

using namespace ListRows;

namespace {

QString absolute(const QString &origin, const QString &path)
{
    return path.startsWith(QLatin1Char('/')) ? origin + path : path;
}

// What only the server reads of a seeded entry.
const char *const seedOnlyKeys[] = {"todos", "todo_rows", "todo_count", "gone"};

} // namespace

QStringList JournalArea::schema() const
{
    return {
        // `body`: the seed entry as the server keeps it.
        text("CREATE TABLE journal_entries (id INTEGER PRIMARY KEY, body TEXT NOT NULL)"),
        // Each learner's journal in page order; an entry may stand at two positions.
        text("CREATE TABLE journal_listing (user_id INTEGER NOT NULL, position INTEGER NOT NULL,"
             " entry_id INTEGER NOT NULL, PRIMARY KEY (user_id, position))"),
    };
}

bool JournalArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    if (seed.contains(QLatin1String("per_page")))
        m_perPage = seed.value(QLatin1String("per_page")).toInteger();
    for (const QJsonValue &value : seed.value(QLatin1String("entries")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (!database.run(text("INSERT INTO journal_entries (id, body) VALUES (?, ?)"),
                          {entry.value(QLatin1String("id")).toInteger(),
                           QJsonDocument(entry).toJson(QJsonDocument::Compact)},
                          error))
            return false;
    }
    const QJsonObject listings = seed.value(QLatin1String("listings")).toObject();
    for (auto it = listings.begin(); it != listings.end(); ++it) {
        qint64 position = 0;
        for (const QJsonValue &id : it.value().toArray())
            if (!database.run(
                    text("INSERT INTO journal_listing (user_id, position, entry_id) VALUES (?, ?, ?)"),
                    {it.key().toLongLong(), ++position, id.toInteger()}, error))
                return false;
    }
    return true;
}

void JournalArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("getJournals"), "GET", Router::mobile(QStringLiteral("/learning-journal")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return page(request); },
                true});
    router.add({QStringLiteral("getJournalTodo"), "GET",
                Router::mobile(QStringLiteral("/learning-journal/{id}/todo")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return todos(request); }, true});
}

std::optional<QJsonObject> JournalArea::entry(qint64 id) const
{
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT body FROM journal_entries WHERE id = ?"), {id});
    if (!rows || !rows->next())
        return std::nullopt;
    return QJsonDocument::fromJson(rows->value(0).toByteArray()).object();
}

ServerReply JournalArea::page(const ServerRequest &request) const
{
    QString error;
    // The server decides the page size; the journal's request carries the page alone.
    const std::optional<Paging> paging = readPaging(request, m_perPage, 0, &error);
    if (!paging)
        return Envelope::validation(error);
    const qint64 user = request.userId.value_or(0);
    const qint64 total =
        m_database.scalar(text("SELECT COUNT(*) FROM journal_listing WHERE user_id = ?"), {user})
            .toLongLong();
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT entry_id FROM journal_listing WHERE user_id = ? ORDER BY position LIMIT ? OFFSET ?"),
        {user, paging->perPage, (paging->page - 1) * paging->perPage});
    QJsonArray data;
    const QString origin = request.origin();
    while (rows && rows->next()) {
        std::optional<QJsonObject> found = entry(rows->value(0).toLongLong());
        if (!found)
            continue;
        QJsonObject shown = *found;
        const QString count = shown.value(QLatin1String("todo_count")).toString();
        if (count != QLatin1String("none")) {
            const QJsonArray linked = linkedRows(shown);
            qint64 completed = 0;
            for (const QJsonValue &row : linked)
                completed += row.toObject().value(QLatin1String("is_completed")).toBool() ? 1 : 0;
            shown.insert(QStringLiteral("todo"), QJsonObject{{QStringLiteral("total"), qint64(linked.size())},
                                                             {QStringLiteral("completed"), completed}});
        }
        for (const char *key : seedOnlyKeys)
            shown.remove(QLatin1String(key));
        if (shown.contains(QLatin1String("created_user"))) {
            QJsonObject author = shown.value(QLatin1String("created_user")).toObject();
            author.insert(QStringLiteral("image"),
                          absolute(origin, author.value(QLatin1String("image")).toString()));
            shown.insert(QStringLiteral("created_user"), author);
        }
        data.append(shown);
    }
    QJsonObject result =
        pageObject(data, total, *paging, origin + Router::mobile(QStringLiteral("/learning-journal")));
    result.insert(QStringLiteral("can"), QJsonObject{{QStringLiteral("add"), true}});
    return Envelope::ok(result);
}

std::optional<QJsonObject> JournalArea::todoRow(qint64 todoId) const
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT id, type, title, due_date, priority, is_mandatory, is_deadline_mandatory, completed_on,"
             " fields, user_id FROM todos WHERE id = ?"),
        {todoId});
    if (!rows || !rows->next())
        return std::nullopt;
    const QString type = rows->value(1).toString();
    const QJsonObject fields = QJsonDocument::fromJson(rows->value(8).toByteArray()).object();
    const QString due = rows->value(3).toString();
    const bool completed = !rows->value(7).isNull();
    QJsonObject row{{QStringLiteral("id"), rows->value(0).toLongLong()},
                    {QStringLiteral("type"), type},
                    {QStringLiteral("title"), rows->value(2).toString()},
                    {QStringLiteral("due_date"), due.isEmpty() ? QJsonValue() : QJsonValue(due)},
                    {QStringLiteral("priority"),
                     rows->value(4).isNull() ? QJsonValue() : QJsonValue(rows->value(4).toLongLong())},
                    {QStringLiteral("assigned_user_id"), rows->value(9).toLongLong()},
                    {QStringLiteral("is_mandatory"), rows->value(5).toBool()},
                    {QStringLiteral("is_deadline_mandatory"), rows->value(6).toBool()},
                    {QStringLiteral("is_completed"), completed},
                    {QStringLiteral("is_overdue"),
                     !completed && !due.isEmpty() && due < SeedDates::today().toString(Qt::ISODate)}};
    if (type == QLatin1String("todo_course")) {
        row.insert(QStringLiteral("type_id"), fields.value(QLatin1String("course_id")));
        row.insert(QStringLiteral("course_progress"), fields.value(QLatin1String("course_progress")));
        row.insert(QStringLiteral("last_visited_structure_primary_id"),
                   fields.value(QLatin1String("last_visited_structure_primary_id")));
    }
    return row;
}

QJsonArray JournalArea::linkedRows(const QJsonObject &entry) const
{
    QJsonArray rows;
    for (const QJsonValue &id : entry.value(QLatin1String("todos")).toArray())
        if (std::optional<QJsonObject> row = todoRow(id.toInteger()))
            rows.append(*row);
    for (const QJsonValue &row : entry.value(QLatin1String("todo_rows")).toArray())
        rows.append(row);
    return rows;
}

ServerReply JournalArea::todos(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const std::optional<QJsonObject> found = id ? entry(*id) : std::nullopt;
    if (!found || found->value(QLatin1String("gone")).toBool())
        return Envelope::failed(404, QStringLiteral("This journal entry has been deleted."));
    return Envelope::ok(linkedRows(*found));
}
