#include "server/profile/ProfileArea.h"

#include "server/app/Database.h"
#include "server/course/CourseRows.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

QString compact(const QJsonValue &value)
{
    return QString::fromUtf8(value.isArray()
                                 ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

QJsonValue parsed(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

} // namespace

QStringList ProfileArea::schema() const
{
    return {text("CREATE TABLE profile_replies (user_id INTEGER NOT NULL, kind TEXT NOT NULL,"
                 " key TEXT NOT NULL, payload TEXT NOT NULL, PRIMARY KEY (user_id, kind, key))"),
            text("CREATE TABLE profile_tags (id INTEGER PRIMARY KEY, payload TEXT NOT NULL)"),
            text("CREATE TABLE profile_edits (user_id INTEGER PRIMARY KEY, description TEXT NOT NULL,"
                 " tags TEXT NOT NULL)")};
}

bool ProfileArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const auto insert = [&](qint64 user, const char *kind, const QString &key, const QJsonValue &payload) {
        return database.run(
            text("INSERT INTO profile_replies (user_id, kind, key, payload) VALUES (?, ?, ?, ?)"),
            {user, QString::fromLatin1(kind), key, compact(payload)}, error);
    };
    for (const QJsonValue &tag : seed.value(QLatin1String("expertise_tags_all")).toArray())
        if (!database.run(text("INSERT INTO profile_tags (id, payload) VALUES (?, ?)"),
                          {tag.toObject().value(QLatin1String("id")).toInteger(), compact(tag)}, error))
            return false;
    for (const QJsonValue &value : seed.value(QLatin1String("learners")).toArray()) {
        const QJsonObject learner = value.toObject();
        const qint64 user = learner.value(QLatin1String("user_id")).toInteger();
        if (learner.contains(QLatin1String("profile")) &&
            !insert(user, "profile", QStringLiteral(""), learner.value(QLatin1String("profile"))))
            return false;
        const QJsonObject ranks = learner.value(QLatin1String("ranks")).toObject();
        for (auto it = ranks.begin(); it != ranks.end(); ++it)
            if (!insert(user, "rank", it.key(), it.value()))
                return false;
        if (!insert(user, "badges", QStringLiteral(""), learner.value(QLatin1String("badges")).toArray()))
            return false;
        // A learner with a tag list of their own chooses from it instead of the organisation's.
        if (learner.contains(QLatin1String("expertise_tags_all")) &&
            !insert(user, "catalogue", QStringLiteral(""),
                    learner.value(QLatin1String("expertise_tags_all"))))
            return false;
    }
    return true;
}

void ProfileArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("userProfile"), "GET", Router::mobile(QStringLiteral("/user-profile")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return profile(request); }});
    router.add({QStringLiteral("updateProfile"), "PATCH",
                Router::mobile(QStringLiteral("/user-profile/update")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return update(request); }});
    router.add({QStringLiteral("getLeaderBoardRanks"), "GET",
                Router::mobile(QStringLiteral("/leaderboard/me")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return rank(request); }});
    router.add({QStringLiteral("getRecentAchievements"), "GET",
                Router::mobile(QStringLiteral("/profile/badges")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return badges(request); }});
}

std::optional<QJsonValue> ProfileArea::stored(qint64 userId, const QString &kind, const QString &key)
{
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT payload FROM profile_replies WHERE user_id = ? AND kind = ? AND key = ?"),
                       {userId, kind, key});
    if (!rows || !rows->next())
        return std::nullopt;
    return parsed(rows->value(0).toString());
}

QJsonArray ProfileArea::catalogueOf(qint64 userId)
{
    if (const std::optional<QJsonValue> own = stored(userId, QStringLiteral("catalogue"), QStringLiteral("")))
        return own->toArray();
    QJsonArray all;
    if (std::optional<Database::Rows> rows =
            m_database.run(text("SELECT payload FROM profile_tags ORDER BY id")))
        while (rows->next())
            all.append(parsed(rows->value(0).toString()).toObject());
    return all;
}

QJsonObject ProfileArea::profileOf(qint64 userId, const QString &origin)
{
    QJsonObject profile;
    if (const std::optional<QJsonValue> seeded =
            stored(userId, QStringLiteral("profile"), QStringLiteral(""))) {
        profile = seeded->toObject();
    } else {
        // A learner the seed does not describe: what their account says.
        std::optional<Database::Rows> user = m_database.run(
            text("SELECT first_name || ' ' || last_name, email, job_title FROM users WHERE id = ?"),
            {userId});
        if (!user || !user->next())
            return {};
        QJsonArray titles;
        if (!user->value(2).toString().isEmpty())
            titles.append(QJsonObject{{QStringLiteral("id"), userId},
                                      {QStringLiteral("name"), user->value(2).toString()}});
        profile = {{QStringLiteral("name"), user->value(0).toString()},
                   {QStringLiteral("email"), user->value(1).toString()},
                   {QStringLiteral("image_url"), QStringLiteral("/storage/avatars/%1.png").arg(userId)},
                   {QStringLiteral("team"), QJsonArray()},
                   {QStringLiteral("job_title"), titles},
                   {QStringLiteral("reporting_manager"), QJsonArray()},
                   {QStringLiteral("mentors"), QJsonArray()},
                   {QStringLiteral("expertise_tags"), QJsonArray()}};
    }
    profile.insert(QStringLiteral("id"), userId);
    const QJsonArray all = catalogueOf(userId);
    QHash<qint64, QJsonObject> tags;
    for (const QJsonValue &tag : all)
        tags.insert(tag.toObject().value(QLatin1String("id")).toInteger(), tag.toObject());
    profile.insert(QStringLiteral("expertise_tags_all"), all);
    // What the learner saved last.
    std::optional<Database::Rows> edit =
        m_database.run(text("SELECT description, tags FROM profile_edits WHERE user_id = ?"), {userId});
    if (edit && edit->next()) {
        profile.insert(QStringLiteral("description"), edit->value(0).toString());
        QHash<qint64, QJsonObject> rated;
        for (const QJsonValue &tag : profile.value(QLatin1String("expertise_tags")).toArray())
            rated.insert(tag.toObject().value(QLatin1String("id")).toInteger(), tag.toObject());
        QJsonArray chosen;
        for (const QJsonValue &id : parsed(edit->value(1).toString()).toArray())
            chosen.append(rated.value(id.toInteger(), tags.value(id.toInteger())));
        profile.insert(QStringLiteral("expertise_tags"), chosen);
    }
    return CourseRows::withOrigin(profile, origin);
}

ServerReply ProfileArea::profile(const ServerRequest &request)
{
    const QJsonObject profile = profileOf(*request.userId, request.origin());
    if (profile.isEmpty())
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(profile);
}

bool ProfileArea::mayEdit(qint64 userId) const
{
    const QVariant permissions =
        m_database.scalar(text("SELECT COALESCE(shell_learners.permissions, roles.permissions) FROM users "
                               "JOIN roles ON roles.name = users.role LEFT JOIN shell_learners ON "
                               "shell_learners.user_id = users.id "
                               "WHERE users.id = ?"),
                          {userId});
    return QJsonDocument::fromJson(permissions.toByteArray())
        .array()
        .contains(QJsonValue(QStringLiteral("edit_profile_own")));
}

ServerReply ProfileArea::update(const ServerRequest &request)
{
    if (!mayEdit(*request.userId))
        return Envelope::failed(403, QStringLiteral("You are not allowed to edit your profile."));
    QJsonParseError parseError;
    const QJsonDocument body = QJsonDocument::fromJson(request.body, &parseError);
    const QJsonObject fields = body.object();
    if (parseError.error != QJsonParseError::NoError || !body.isObject() ||
        !fields.value(QLatin1String("description")).isString() ||
        !fields.value(QLatin1String("expertise_tags")).isArray())
        return Envelope::validation(
            QStringLiteral("The description and expertise_tags fields are required."));
    QSet<qint64> known;
    for (const QJsonValue &tag : catalogueOf(*request.userId))
        known.insert(tag.toObject().value(QLatin1String("id")).toInteger());
    const QJsonArray tags = fields.value(QLatin1String("expertise_tags")).toArray();
    for (const QJsonValue &tag : tags)
        if (!tag.isDouble() || !known.contains(tag.toInteger()))
            return Envelope::ok(false, QStringLiteral("Unknown expertise tag"));
    if (!m_database.run(
            text("INSERT OR REPLACE INTO profile_edits (user_id, description, tags) VALUES (?, ?, ?)"),
            {*request.userId, fields.value(QLatin1String("description")).toString(), compact(tags)}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(true, QStringLiteral("Profile updated"));
}

ServerReply ProfileArea::rank(const ServerRequest &request)
{
    const QString timeline = request.query.queryItemValue(QStringLiteral("timeline"));
    std::optional<QJsonValue> reply = stored(*request.userId, QStringLiteral("rank"), timeline);
    if (!reply)
        reply = stored(*request.userId, QStringLiteral("rank"), QStringLiteral("lifetime"));
    if (!reply)
        return Envelope::ok(QJsonObject());
    return Envelope::ok(CourseRows::withOrigin(*reply, request.origin()));
}

ServerReply ProfileArea::badges(const ServerRequest &request)
{
    const std::optional<QJsonValue> reply =
        stored(*request.userId, QStringLiteral("badges"), QStringLiteral(""));
    return Envelope::ok(reply ? CourseRows::withOrigin(*reply, request.origin()) : QJsonValue(QJsonArray()));
}
