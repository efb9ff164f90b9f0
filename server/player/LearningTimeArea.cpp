#include "server/player/LearningTimeArea.h"

#include "server/app/Database.h"
#include "server/kit/Router.h"

#include <QJsonDocument>
#include <QJsonObject>

QStringList LearningTimeArea::schema() const
{
    return {QStringLiteral("CREATE TABLE learning_time (id INTEGER PRIMARY KEY,"
                           " user_id INTEGER NOT NULL REFERENCES users(id), course_id INTEGER NOT NULL,"
                           " item_id INTEGER NOT NULL, duration INTEGER NOT NULL)")};
}

bool LearningTimeArea::seed(Database &, const QJsonObject &, QString *)
{
    return true;
}

void LearningTimeArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("courseTimeTracking"), "POST",
                Router::mobile(QStringLiteral("/mentee/course/{id}/track-time")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return trackTime(request); }});
}

ServerReply LearningTimeArea::trackTime(const ServerRequest &request)
{
    const std::optional<qint64> courseId = request.integerParameter(QStringLiteral("id"));
    if (!courseId || *courseId <= 0)
        return Envelope::notFound();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return Envelope::validation(QStringLiteral("The body must be a JSON object."));
    const QJsonObject body = document.object();
    const QJsonValue item = body.value(QLatin1String("course_structure_secondary_id"));
    const QJsonValue duration = body.value(QLatin1String("duration"));
    // Whole seconds, as the app counts them.
    if (!item.isDouble() || item.toInteger(-1) <= 0 || !duration.isDouble() ||
        duration.toDouble() != double(duration.toInteger(-1)) || duration.toInteger(-1) < 0)
        return Envelope::validation(QStringLiteral("Give the item's id and the duration in whole seconds."));
    // The item must be one of the course's.
    if (!m_database
             .scalar(QStringLiteral("SELECT 1 FROM course_items WHERE id = ? AND course_id = ?"),
                     {item.toInteger(), *courseId})
             .isValid())
        return Envelope::notFound();
    if (!m_database.run(QStringLiteral("INSERT INTO learning_time (user_id, course_id, item_id, duration)"
                                       " VALUES (?, ?, ?, ?)"),
                        {*request.userId, *courseId, item.toInteger(), duration.toInteger()}))
        return Envelope::failed(500, QStringLiteral("The learning time was not stored."));
    // The learner's whole time on the item so far.
    const qint64 total = m_database
                             .scalar(QStringLiteral("SELECT SUM(duration) FROM learning_time"
                                                    " WHERE user_id = ? AND item_id = ?"),
                                     {*request.userId, item.toInteger()})
                             .toLongLong();
    return Envelope::ok(total);
}

QJsonArray LearningTimeArea::records() const
{
    QJsonArray list;
    std::optional<Database::Rows> rows = m_database.run(
        QStringLiteral("SELECT u.email, t.course_id, t.item_id, t.duration FROM learning_time t"
                       " JOIN users u ON u.id = t.user_id ORDER BY t.id"));
    while (rows && rows->next()) {
        list.append(
            QJsonObject{{QStringLiteral("email"), rows->value(0).toString()},
                        {QStringLiteral("course_id"), rows->value(1).toLongLong()},
                        {QStringLiteral("course_structure_secondary_id"), rows->value(2).toLongLong()},
                        {QStringLiteral("duration"), rows->value(3).toLongLong()}});
    }
    return list;
}
