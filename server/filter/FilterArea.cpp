#include "server/filter/FilterArea.h"

#include "server/app/Database.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonDocument>

namespace {

const QString everyone = QStringLiteral("*");

// What the listing's items ask for. The client names them "options[0]=" (the "=" part of the name,
// raw or percent-encoded); a name without it, or a value written "=groupTeams", is read alike.
QStringList askedOptions(const ServerRequest &request)
{
    QStringList asked;
    for (const auto &[name, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        QString bare = name;
        if (bare.endsWith(QLatin1Char('=')))
            bare.chop(1);
        QString option = value;
        if (option.startsWith(QLatin1Char('=')))
            option.remove(0, 1);
        if (bare.startsWith(QLatin1String("options[")))
            asked.append(option);
    }
    return asked;
}

} // namespace

QStringList FilterArea::schema() const
{
    return {text("CREATE TABLE filter_subcategories (id INTEGER PRIMARY KEY, category_id INTEGER NOT NULL,"
                 " name TEXT NOT NULL, created_by INTEGER, updated_by INTEGER, status TEXT,"
                 " created_at TEXT, updated_at TEXT)"),
            // A learner's list of one kind, as JSON; user "*" stands for every learner not listed.
            text("CREATE TABLE filter_options (user_key TEXT NOT NULL, kind TEXT NOT NULL,"
                 " payload TEXT NOT NULL, PRIMARY KEY (user_key, kind))"),
            // The groups and teams of the organisation and who belongs to each: the audiences a learner
            // may restrict a post to. "type" is kept as seeded, a kind the client does not know included.
            text("CREATE TABLE group_teams (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
                 " name_with_parent TEXT NOT NULL, type TEXT NOT NULL, status INTEGER)"),
            text("CREATE TABLE group_team_members (group_id INTEGER NOT NULL REFERENCES group_teams(id),"
                 " user_id INTEGER NOT NULL, PRIMARY KEY (group_id, user_id))"),
            text("CREATE TABLE filter_reply_forms (user_id INTEGER NOT NULL, route TEXT NOT NULL,"
                 " form TEXT NOT NULL, PRIMARY KEY (user_id, route))")};
}

bool FilterArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    // Categories beyond the course area's, in its own table: one list of categories for the server.
    for (const QJsonValue &value : seed.value(QLatin1String("more_categories")).toArray()) {
        const QJsonObject category = value.toObject();
        if (!database.run(text("INSERT INTO course_categories (id, name) VALUES (?, ?)"),
                          {category.value(QLatin1String("id")).toInteger(),
                           category.value(QLatin1String("name")).toString()},
                          error))
            return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("subcategories")).toArray()) {
        const QJsonObject sub = value.toObject();
        if (!database.run(
                text("INSERT INTO filter_subcategories (id, category_id, name, created_by,"
                     " updated_by, status, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {sub.value(QLatin1String("id")).toInteger(),
                 sub.value(QLatin1String("category_id")).toInteger(),
                 sub.value(QLatin1String("name")).toString(),
                 sub.value(QLatin1String("created_by")).toInteger(),
                 sub.value(QLatin1String("updated_by")).toInteger(),
                 sub.value(QLatin1String("status")).toString(),
                 sub.value(QLatin1String("created_at")).toString(),
                 sub.value(QLatin1String("updated_at")).toString()},
                error))
            return false;
    }
    const QJsonObject lists = seed.value(QLatin1String("options")).toObject();
    for (auto kind = lists.begin(); kind != lists.end(); ++kind) {
        const QJsonObject byUser = kind.value().toObject();
        for (auto user = byUser.begin(); user != byUser.end(); ++user)
            if (!database.run(
                    text("INSERT INTO filter_options (user_key, kind, payload) VALUES (?, ?, ?)"),
                    {user.key(), kind.key(),
                     QString::fromUtf8(QJsonDocument(user.value().toArray()).toJson(QJsonDocument::Compact))},
                    error))
                return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("group_teams")).toArray()) {
        const QJsonObject group = value.toObject();
        const QJsonValue status = group.value(QLatin1String("status"));
        if (!database.run(text("INSERT INTO group_teams (id, name, name_with_parent, type, status)"
                               " VALUES (?, ?, ?, ?, ?)"),
                          {group.value(QLatin1String("id")).toInteger(),
                           group.value(QLatin1String("name")).toString(),
                           group.value(QLatin1String("name_with_parent")).toString(),
                           group.value(QLatin1String("type")).toString(),
                           status.isBool() ? QVariant(status.toBool() ? 1 : 0) : QVariant()},
                          error))
            return false;
        for (const QJsonValue &member : group.value(QLatin1String("members")).toArray())
            if (!database.run(text("INSERT INTO group_team_members (group_id, user_id) VALUES (?, ?)"),
                              {group.value(QLatin1String("id")).toInteger(), member.toInteger()}, error))
                return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("reply_forms")).toArray()) {
        const QJsonObject form = value.toObject();
        if (!database.run(text("INSERT INTO filter_reply_forms (user_id, route, form) VALUES (?, ?, ?)"),
                          {form.value(QLatin1String("user_id")).toInteger(),
                           form.value(QLatin1String("route")).toString(),
                           form.value(QLatin1String("form")).toString()},
                          error))
            return false;
    }
    return true;
}

void FilterArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("getCourseCategoryAndLevel"), "GET",
                Router::mobile(QStringLiteral("/masters/listing")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return listing(request); }, true});
    router.add({QStringLiteral("getCourseTags"), "GET", Router::mobile(QStringLiteral("/courses/tags")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return options(request, QStringLiteral("course")); },
                true});
    router.add({QStringLiteral("getEventTags"), "GET", Router::mobile(QStringLiteral("/events/tags")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return options(request, QStringLiteral("event")); },
                true});
    router.add({QStringLiteral("getSnippetTags"), "GET",
                Router::mobile(QStringLiteral("/learning-snippets/tags")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return options(request, QStringLiteral("snippet")); },
                true});
    router.add(
        {QStringLiteral("getPostedUsers"), "GET",
         Router::mobile(QStringLiteral("/learning-snippets/posted-users")), Router::Access::signedIn,
         [this](const ServerRequest &request) { return options(request, QStringLiteral("posted_users")); },
         true});
}

ServerReply FilterArea::listing(const ServerRequest &request) const
{
    const QStringList asked = askedOptions(request);
    if (asked.contains(QLatin1String("groupTeams")))
        return groupTeams(request);
    if (!asked.contains(QLatin1String("categories")) || !asked.contains(QLatin1String("courselevels")))
        return Envelope::validation(
            QStringLiteral("The options field must ask for categories and courselevels."));
    QJsonArray categories;
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT id, name FROM course_categories ORDER BY id"));
    while (rows && rows->next()) {
        const qint64 id = rows->value(0).toLongLong();
        QJsonObject category{{QStringLiteral("id"), id}, {QStringLiteral("name"), rows->value(1).toString()}};
        QJsonArray subcategories;
        std::optional<Database::Rows> subs = m_database.run(
            text("SELECT id, category_id, name, created_by, updated_by, status, created_at, updated_at"
                 " FROM filter_subcategories WHERE category_id = ? ORDER BY id"),
            {id});
        while (subs && subs->next())
            subcategories.append(QJsonObject{{QStringLiteral("id"), subs->value(0).toLongLong()},
                                             {QStringLiteral("category_id"), subs->value(1).toLongLong()},
                                             {QStringLiteral("name"), subs->value(2).toString()},
                                             {QStringLiteral("created_by"), subs->value(3).toLongLong()},
                                             {QStringLiteral("updated_by"), subs->value(4).toLongLong()},
                                             {QStringLiteral("status"), subs->value(5).toString()},
                                             {QStringLiteral("created_at"), subs->value(6).toString()},
                                             {QStringLiteral("updated_at"), subs->value(7).toString()}});
        category.insert(QStringLiteral("subcategory"), subcategories);
        categories.append(category);
    }
    QJsonArray levels;
    rows = m_database.run(text("SELECT id, name FROM course_levels ORDER BY id"));
    while (rows && rows->next())
        levels.append(QJsonObject{{QStringLiteral("id"), rows->value(0).toLongLong()},
                                  {QStringLiteral("name"), rows->value(1).toString()}});
    const QJsonObject payload{{QStringLiteral("categories"), categories},
                              {QStringLiteral("courselevels"), levels}};
    // "both": a second listing under "data", of the levels alone.
    const QJsonObject other{{QStringLiteral("courselevels"), levels}};
    QJsonArray wrongCategories = categories;
    if (!wrongCategories.isEmpty()) {
        QJsonObject first = wrongCategories.at(0).toObject();
        first.insert(QStringLiteral("id"), QString::number(first.value(QLatin1String("id")).toInteger()));
        wrongCategories[0] = first;
    }
    QJsonObject wronglyTyped = payload;
    wronglyTyped.insert(QStringLiteral("categories"), wrongCategories);
    return reply(request, payload, other, wronglyTyped);
}

ServerReply FilterArea::groupTeams(const ServerRequest &request) const
{
    QJsonArray groups;
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT g.id, g.name, g.name_with_parent, g.type, g.status FROM group_teams g"
             " JOIN group_team_members m ON m.group_id = g.id WHERE m.user_id = ? ORDER BY g.id"),
        {request.userId.value_or(0)});
    while (rows && rows->next()) {
        QJsonObject group{{QStringLiteral("id"), rows->value(0).toLongLong()},
                          {QStringLiteral("name"), rows->value(1).toString()},
                          {QStringLiteral("name_with_parent"), rows->value(2).toString()},
                          {QStringLiteral("type"), rows->value(3).toString()}};
        if (!rows->value(4).isNull())
            group.insert(QStringLiteral("status"), rows->value(4).toInt() != 0);
        groups.append(group);
    }
    return Envelope::ok(QJsonObject{{QStringLiteral("groupTeams"), groups}});
}

bool FilterArea::isMember(Database &database, qint64 groupId, qint64 userId)
{
    return database
        .scalar(text("SELECT 1 FROM group_team_members WHERE group_id = ? AND user_id = ?"),
                {groupId, userId})
        .isValid();
}

QJsonArray FilterArea::optionList(qint64 userId, const QString &kind) const
{
    const QString sql = text("SELECT payload FROM filter_options WHERE user_key = ? AND kind = ?");
    QVariant payload = m_database.scalar(sql, {QString::number(userId), kind});
    if (!payload.isValid())
        payload = m_database.scalar(sql, {everyone, kind});
    return QJsonDocument::fromJson(payload.toString().toUtf8()).array();
}

ServerReply FilterArea::options(const ServerRequest &request, const QString &kind) const
{
    const QJsonArray list = optionList(request.userId.value_or(0), kind);
    // "both": one more entry under "data", so that a client taking it can be told apart.
    QJsonArray other = list;
    other.append(
        QJsonObject{{QStringLiteral("id"), 9999},
                    {kind == QLatin1String("posted_users") ? QStringLiteral("name") : QStringLiteral("tag"),
                     QStringLiteral("from data")}});
    QJsonArray wronglyTyped = list;
    if (!wronglyTyped.isEmpty()) {
        QJsonObject first = wronglyTyped.at(0).toObject();
        first.insert(QStringLiteral("id"), QString::number(first.value(QLatin1String("id")).toInteger()));
        wronglyTyped[0] = first;
    }
    return reply(request, list, other, wronglyTyped);
}

ServerReply FilterArea::reply(const ServerRequest &request, const QJsonValue &payload,
                              const QJsonValue &other, const QJsonValue &wronglyTyped) const
{
    const QVariant form =
        m_database.scalar(text("SELECT form FROM filter_reply_forms WHERE user_id = ? AND route IN (?, '*')"
                               " ORDER BY route = '*' LIMIT 1"),
                          {request.userId.value_or(0), request.routeName});
    const QString kind = form.toString();
    if (kind == QLatin1String("both")) {
        QJsonObject envelope = Envelope::success(payload);
        envelope.insert(QStringLiteral("data"), other);
        return ServerReply::json(200, envelope);
    }
    if (kind == QLatin1String("wrong_type"))
        return Envelope::ok(wronglyTyped);
    if (kind == QLatin1String("no_payload"))
        return ServerReply::json(200, QJsonObject{{QStringLiteral("success"), true},
                                                  {QStringLiteral("message"), QStringLiteral("No options")}});
    return Envelope::ok(payload);
}
