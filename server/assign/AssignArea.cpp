#include "server/assign/AssignArea.h"

#include "server/app/Database.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

bool itemExists(const Database &database, const QString &kind, qint64 id)
{
    if (id <= 0)
        return false;
    const QString table = kind == QLatin1String("course")  ? text("courses")
                          : kind == QLatin1String("event") ? text("events")
                                                           : text("snippets");
    return database.scalar(text("SELECT 1 FROM %1 WHERE id = ?").arg(table), {id}).isValid();
}

// The list the item uses: its own, else the kind's list for any item (0).
qint64 listOf(const Database &database, const QString &kind, qint64 id)
{
    const QVariant own = database.scalar(
        text("SELECT 1 FROM assign_entries WHERE kind = ? AND item_id = ? LIMIT 1"), {kind, id});
    return own.isValid() ? id : 0;
}

struct Entry {
    qint64 id = 0;
    bool isGroup = false;
    bool allowed = false;
    QList<qint64> members;
};

std::optional<Entry> entryOf(const Database &database, const QString &kind, qint64 list, qint64 id)
{
    std::optional<Database::Rows> rows =
        database.run(text("SELECT is_group, can_enroll, members FROM assign_entries"
                          " WHERE kind = ? AND item_id = ? AND entry_id = ? ORDER BY position LIMIT 1"),
                     {kind, list, id});
    if (!rows || !rows->next())
        return std::nullopt;
    Entry entry;
    entry.id = id;
    entry.isGroup = rows->value(0).toInt() == 1;
    entry.allowed = entry.isGroup || (!rows->value(1).isNull() && rows->value(1).toInt() == 1);
    for (const QJsonValue &member : QJsonDocument::fromJson(rows->value(2).toByteArray()).array())
        entry.members.append(member.toInteger());
    return entry;
}

} // namespace

QStringList AssignArea::schema() const
{
    return {
        // One row per entry of a list; item 0 is the kind's list for any item. `can_enroll` may be
        // null (the reply then leaves it out); `members` are a group's learners.
        text("CREATE TABLE assign_entries (kind TEXT NOT NULL, item_id INTEGER NOT NULL,"
             " position INTEGER NOT NULL, entry_id INTEGER NOT NULL, full_name TEXT NOT NULL,"
             " email TEXT NOT NULL, groups TEXT NOT NULL, is_group INTEGER, can_enroll INTEGER,"
             " members TEXT NOT NULL, PRIMARY KEY (kind, item_id, position))"),
    };
}

bool AssignArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const auto insert = [&](const QString &kind, qint64 item, qint64 position, const QJsonObject &entry) {
        const QJsonValue group = entry.value(QLatin1String("is_group"));
        const QJsonValue enrol = entry.value(QLatin1String("can_enroll"));
        return database.run(
            text("INSERT INTO assign_entries (kind, item_id, position, entry_id, full_name, email, groups,"
                 " is_group, can_enroll, members) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {kind, item, position, entry.value(QLatin1String("id")).toInteger(),
             entry.value(QLatin1String("full_name")).toString(),
             entry.value(QLatin1String("email")).toString(),
             QJsonDocument(entry.value(QLatin1String("group")).toArray()).toJson(QJsonDocument::Compact),
             group.isBool() ? QVariant(group.toBool() ? 1 : 0) : QVariant(),
             enrol.isBool() ? QVariant(enrol.toBool() ? 1 : 0) : QVariant(),
             QJsonDocument(entry.value(QLatin1String("members")).toArray()).toJson(QJsonDocument::Compact)},
            error);
    };
    for (const QJsonValue &value : seed.value(QLatin1String("lists")).toArray()) {
        const QJsonObject list = value.toObject();
        const QString kind = list.value(QLatin1String("kind")).toString();
        const qint64 item = list.value(QLatin1String("item_id")).toInteger();
        qint64 position = 0;
        for (const QJsonValue &entry : list.value(QLatin1String("entries")).toArray())
            if (!insert(kind, item, ++position, entry.toObject()))
                return false;
        // Generated colleagues after the named entries: "Colleague 001" … with addresses of their own,
        // every third unable to take the item.
        const QJsonObject many = list.value(QLatin1String("generated")).toObject();
        const qint64 firstId = many.value(QLatin1String("first_id")).toInteger();
        const qint64 count = many.value(QLatin1String("count")).toInteger();
        for (qint64 at = 0; at < count; ++at) {
            const QString number = QString::number(at + 1).rightJustified(3, QLatin1Char('0'));
            QJsonObject entry{{QStringLiteral("id"), firstId + at},
                              {QStringLiteral("full_name"), text("Colleague %1").arg(number)},
                              {QStringLiteral("email"), text("colleague.%1@fjordline.example").arg(number)},
                              {QStringLiteral("group"), QJsonArray()},
                              {QStringLiteral("can_enroll"), at % 3 != 2}};
            if (!insert(kind, item, ++position, entry))
                return false;
        }
    }
    return true;
}

void AssignArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("getAssignCourseUserList"), "GET",
                Router::mobile(QStringLiteral("/todo/users-list/course/{id}")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return list(QStringLiteral("course"), request); }});
    router.add({QStringLiteral("getAssignEventUserList"), "GET",
                Router::mobile(QStringLiteral("/event/{id}/assign-user-list")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return list(QStringLiteral("event"), request); }});
    router.add({QStringLiteral("getAssignSnippetUserList"), "GET",
                Router::mobile(QStringLiteral("/learning-snippets/{id}/assign-user-list")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return list(QStringLiteral("snippet"), request); }});
}

ServerReply AssignArea::list(const QString &kind, const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id || !itemExists(m_database, kind, *id))
        return Envelope::notFound();
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT entry_id, full_name, email, groups, is_group, can_enroll FROM assign_entries"
             " WHERE kind = ? AND item_id = ? ORDER BY position"),
        {kind, listOf(m_database, kind, *id)});
    QJsonArray entries;
    while (rows && rows->next()) {
        QJsonObject entry{
            {QStringLiteral("id"), rows->value(0).toLongLong()},
            {QStringLiteral("full_name"), rows->value(1).toString()},
            {QStringLiteral("email"), rows->value(2).toString()},
            {QStringLiteral("group"), QJsonDocument::fromJson(rows->value(3).toByteArray()).array()}};
        if (!rows->value(4).isNull())
            entry.insert(QStringLiteral("is_group"), rows->value(4).toInt() == 1);
        if (!rows->value(5).isNull())
            entry.insert(QStringLiteral("can_enroll"), rows->value(5).toInt() == 1);
        entries.append(entry);
    }
    return Envelope::ok(entries, QStringLiteral("Users fetched successfully"));
}

std::optional<QString> AssignArea::refusal(const Database &database, const QString &kind, qint64 itemId,
                                           const QList<qint64> &recipients)
{
    if (recipients.isEmpty())
        return QStringLiteral("Choose at least one person or group.");
    const qint64 list = listOf(database, kind, itemId);
    for (qint64 recipient : recipients) {
        const std::optional<Entry> entry = entryOf(database, kind, list, recipient);
        if (!entry)
            return QStringLiteral("One of the chosen people cannot be given this item.");
        if (!entry->allowed)
            return QStringLiteral("One of the chosen people is not allowed to take this item.");
    }
    return std::nullopt;
}

QList<qint64> AssignArea::learners(const Database &database, const QString &kind, qint64 itemId,
                                   const QList<qint64> &recipients)
{
    const qint64 list = listOf(database, kind, itemId);
    QList<qint64> found;
    for (qint64 recipient : recipients) {
        const std::optional<Entry> entry = entryOf(database, kind, list, recipient);
        if (!entry)
            continue;
        const QList<qint64> people = entry->isGroup ? entry->members : QList<qint64>{entry->id};
        for (qint64 person : people)
            if (!found.contains(person))
                found.append(person);
    }
    return found;
}
