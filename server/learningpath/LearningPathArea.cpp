#include "server/learningpath/LearningPathArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseRows.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

QStringList LearningPathArea::schema() const
{
    // `refused_with`: 0 readable, else the status the preview answers with (400 archived, 422
    // restricted). `enrolled_as`: how every learner stands in the path unless their own row says else.
    // `refusal`: the reason a self-enrolment is refused, empty when it is accepted.
    return {
        text("CREATE TABLE learning_paths (id INTEGER PRIMARY KEY, refused_with INTEGER NOT NULL DEFAULT 0,"
             " enrolled_as TEXT NOT NULL DEFAULT '', refusal TEXT NOT NULL DEFAULT '', body TEXT NOT NULL)"),
        // A learner's own enrolment: "self", or empty once they left.
        text("CREATE TABLE learning_path_enrolments (path_id INTEGER NOT NULL, user_id INTEGER NOT NULL,"
             " enrolled_as TEXT NOT NULL, PRIMARY KEY (path_id, user_id))"),
        // The Browse list: its rows in order, with what it searches and filters on beside the body.
        text("CREATE TABLE learning_path_browse (position INTEGER PRIMARY KEY, id INTEGER NOT NULL,"
             " name TEXT NOT NULL, category_id INTEGER NOT NULL, level_id INTEGER NOT NULL, body TEXT NOT "
             "NULL)"),
        text("CREATE TABLE learning_path_browse_topics (id INTEGER NOT NULL, topic TEXT NOT NULL)")};
}

bool LearningPathArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    for (const QJsonValue &value : seed.value(QLatin1String("paths")).toArray()) {
        QJsonObject path = value.toObject();
        const qint64 id = path.value(QLatin1String("id")).toInteger();
        const int refusedWith = int(path.take(QStringLiteral("refused_with")).toInteger(0));
        // Empty, never null: the columns are NOT NULL.
        const QString enrolledAs = QStringLiteral("") + path.take(QStringLiteral("enrolled_as")).toString();
        const QString refusal =
            QStringLiteral("") + path.take(QStringLiteral("self_enrollment_refusal")).toString();
        if (!database.run(
                text("INSERT INTO learning_paths (id, refused_with, enrolled_as, refusal, body)"
                     " VALUES (?, ?, ?, ?, ?)"),
                {id, refusedWith, enrolledAs, refusal, QJsonDocument(path).toJson(QJsonDocument::Compact)},
                error))
            return false;
    }
    qint64 position = 0;
    for (const QJsonValue &value : seed.value(QLatin1String("browse")).toArray()) {
        QJsonObject row = value.toObject();
        const qint64 id = row.value(QLatin1String("id")).toInteger();
        const QJsonArray topics = row.take(QStringLiteral("topics")).toArray();
        if (!database.run(
                text("INSERT INTO learning_path_browse (position, id, name, category_id, level_id, body)"
                     " VALUES (?, ?, ?, ?, ?, ?)"),
                {++position, id, row.value(QLatin1String("name")).toString(),
                 row.value(QLatin1String("category_id")).toInteger(),
                 row.value(QLatin1String("learning_path_level"))
                     .toObject()
                     .value(QLatin1String("id"))
                     .toInteger(),
                 QJsonDocument(row).toJson(QJsonDocument::Compact)},
                error))
            return false;
        for (const QJsonValue &topic : topics)
            if (!database.run(text("INSERT INTO learning_path_browse_topics (id, topic) VALUES (?, ?)"),
                              {id, topic.toString()}, error))
                return false;
    }
    return true;
}

void LearningPathArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("learningPathPreview"), "GET",
                Router::mobile(QStringLiteral("/learning-path/{id}/preview")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return preview(request); }, true});
    router.add({QStringLiteral("browseLearningPath"), "GET",
                Router::mobile(QStringLiteral("/browse-learning-path")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return browse(request); }, true});
    router.add({QStringLiteral("learningPathSelfEnroll"), "GET",
                Router::mobile(QStringLiteral("/mentee-self-enrollment/learning-path/{id}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return selfEnroll(request); }});
    router.add({QStringLiteral("learningPathUnenroll"), "PATCH",
                Router::mobile(QStringLiteral("/mentee-self-unenrollment/learning-path/{id}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return unEnroll(request); }});
}

std::optional<LearningPathArea::Path> LearningPathArea::path(qint64 id) const
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT refused_with, enrolled_as, refusal, body FROM learning_paths WHERE id = ?"), {id});
    if (!rows || !rows->next())
        return std::nullopt;
    return Path{QJsonDocument::fromJson(rows->value(3).toByteArray()).object(), rows->value(0).toInt(),
                rows->value(1).toString(), rows->value(2).toString()};
}

QString LearningPathArea::enrolment(const Path &path, qint64 pathId, qint64 userId) const
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT enrolled_as FROM learning_path_enrolments WHERE path_id = ? AND user_id = ?"),
        {pathId, userId});
    if (rows && rows->next())
        return rows->value(0).toString();
    return path.enrolledAs;
}

ServerReply LearningPathArea::preview(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const std::optional<Path> found = id ? path(*id) : std::nullopt;
    if (!found)
        return Envelope::failed(404, QStringLiteral("This learning path has been deleted."));
    if (found->refusedWith == 400)
        return Envelope::failed(400, QStringLiteral("This learning path has been archived."));
    if (found->refusedWith == 422)
        return Envelope::failed(422, QStringLiteral("This learning path is not available to you."));
    QJsonObject body = found->body;
    const QString enrolledAs = enrolment(*found, *id, *request.userId);
    const bool enrolled = !enrolledAs.isEmpty();
    body.insert(QStringLiteral("is_enrolled"), enrolled);
    if (enrolled)
        body.insert(QStringLiteral("enrollment_type"), enrolledAs);
    else
        body.remove(QStringLiteral("enrollment_type"));
    QJsonObject can = body.value(QLatin1String("can")).toObject();
    // The seed's own verdict stands for a path the learner may not join; otherwise it follows the
    // enrolment.
    if (enrolled)
        can.insert(QStringLiteral("enroll"), QStringLiteral("ERR_ENROLLED"));
    else if (!can.contains(QLatin1String("enroll")))
        can.insert(QStringLiteral("enroll"), true);
    can.insert(QStringLiteral("un_enroll"), enrolledAs == QLatin1String("self")
                                                ? QJsonValue(true)
                                                : QJsonValue(QStringLiteral("ERR_NOT_AUTHORIZE")));
    body.insert(QStringLiteral("can"), can);
    return Envelope::ok(CourseRows::withOrigin(body, request.origin()));
}

ServerReply LearningPathArea::selfEnroll(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const std::optional<Path> found = id ? path(*id) : std::nullopt;
    if (!found || found->refusedWith != 0)
        return Envelope::failed(404, QStringLiteral("This learning path has been deleted."));
    // The whole reply is the record, with no envelope around it.
    if (!found->refusal.isEmpty())
        return ServerReply::json(200, QJsonObject{{"success", false}, {"message", found->refusal}});
    if (!enrolment(*found, *id, *request.userId).isEmpty())
        return ServerReply::json(
            200, QJsonObject{{"success", false}, {"message", QStringLiteral("You are already enrolled.")}});
    if (!m_database.run(text("INSERT OR REPLACE INTO learning_path_enrolments (path_id, user_id, enrolled_as)"
                             " VALUES (?, ?, 'self')"),
                        {*id, *request.userId}))
        return Envelope::failed(500, QStringLiteral("The enrolment could not be saved."));
    return ServerReply::json(
        200,
        QJsonObject{{"success", true}, {"message", QStringLiteral("You are enrolled.")}, {"result", *id}});
}

ServerReply LearningPathArea::unEnroll(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const std::optional<Path> found = id ? path(*id) : std::nullopt;
    if (!found || found->refusedWith != 0)
        return Envelope::failed(404, QStringLiteral("This learning path has been deleted."));
    if (enrolment(*found, *id, *request.userId) != QLatin1String("self"))
        return Envelope::failed(422, QStringLiteral("Only a path you joined yourself can be left."));
    if (!m_database.run(text("INSERT OR REPLACE INTO learning_path_enrolments (path_id, user_id, enrolled_as)"
                             " VALUES (?, ?, '')"),
                        {*id, *request.userId}))
        return Envelope::failed(500, QStringLiteral("The change could not be saved."));
    // An acknowledgement: the envelope carries no payload.
    return ServerReply::json(
        200, QJsonObject{{"success", true}, {"message", QStringLiteral("You have left the learning path.")}});
}

ServerReply LearningPathArea::browse(const ServerRequest &request) const
{
    QString error;
    const std::optional<ListRows::CataloguePage> page =
        ListRows::cataloguePage(m_database, m_repeat, request, QStringLiteral("learning_path_browse"),
                                QStringLiteral("learning_path_browse_topics"), &error);
    if (!page)
        return Envelope::validation(error);
    QJsonArray data;
    for (const QJsonObject &row : page->rows)
        data.append(CourseRows::withOrigin(row, request.origin()));
    return Envelope::ok(
        ListRows::pageObject(data, page->total, page->paging, request.origin() + request.path()));
}
