#include "server/achievements/AchievementsArea.h"

#include "server/app/Database.h"
#include "server/course/CourseRows.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

QStringList AchievementsArea::schema() const
{
    return {text("CREATE TABLE achievement_replies (user_id INTEGER NOT NULL, kind TEXT NOT NULL,"
                 " key INTEGER NOT NULL, payload TEXT NOT NULL, PRIMARY KEY (user_id, kind, key))")};
}

bool AchievementsArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const auto insert = [&](qint64 user, const char *kind, qint64 key, const QJsonValue &payload) {
        const QByteArray body = payload.isArray()
                                    ? QJsonDocument(payload.toArray()).toJson(QJsonDocument::Compact)
                                    : QJsonDocument(payload.toObject()).toJson(QJsonDocument::Compact);
        return database.run(
            text("INSERT INTO achievement_replies (user_id, kind, key, payload) VALUES (?, ?, ?, ?)"),
            {user, QString::fromLatin1(kind), key, QString::fromUtf8(body)}, error);
    };
    for (const QJsonValue &value : seed.value(QLatin1String("learners")).toArray()) {
        const QJsonObject learner = value.toObject();
        const qint64 user = learner.value(QLatin1String("user_id")).toInteger();
        if (!insert(user, "achievements", 0, learner.value(QLatin1String("achievements")).toObject()) ||
            !insert(user, "certificates", 0, learner.value(QLatin1String("certificates")).toArray()))
            return false;
        const QJsonObject badges = learner.value(QLatin1String("badge_records")).toObject();
        for (auto it = badges.begin(); it != badges.end(); ++it)
            if (!insert(user, "badge", it.key().toLongLong(), it.value().toArray()))
                return false;
    }
    return true;
}

void AchievementsArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("allAchievements"), "GET", Router::mobile(QStringLiteral("/achievements")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return achievements(request); }});
    router.add({QStringLiteral("myCertificates"), "GET", Router::mobile(QStringLiteral("/my-certificates")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return certificates(request); }});
    router.add({QStringLiteral("myBadges"), "GET", Router::mobile(QStringLiteral("/badge/{id}")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return badge(request); }});
}

std::optional<QJsonValue> AchievementsArea::stored(qint64 userId, const QString &kind, qint64 key)
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT payload FROM achievement_replies WHERE user_id = ? AND kind = ? AND key = ?"),
        {userId, kind, key});
    if (!rows || !rows->next())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(rows->value(0).toString().toUtf8());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

ServerReply AchievementsArea::achievements(const ServerRequest &request)
{
    const std::optional<QJsonValue> reply = stored(*request.userId, QStringLiteral("achievements"), 0);
    if (!reply)
        return Envelope::ok(QJsonObject{{QStringLiteral("badges"), QJsonArray()},
                                        {QStringLiteral("certificates"), QJsonValue::Null}});
    return Envelope::ok(CourseRows::withOrigin(*reply, request.origin()));
}

ServerReply AchievementsArea::certificates(const ServerRequest &request)
{
    const std::optional<QJsonValue> reply = stored(*request.userId, QStringLiteral("certificates"), 0);
    return Envelope::ok(reply ? CourseRows::withOrigin(*reply, request.origin()) : QJsonValue(QJsonArray()));
}

ServerReply AchievementsArea::badge(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id)
        return Envelope::notFound();
    const std::optional<QJsonValue> reply = stored(*request.userId, QStringLiteral("badge"), *id);
    return Envelope::ok(reply ? CourseRows::withOrigin(*reply, request.origin()) : QJsonValue(QJsonArray()));
}
