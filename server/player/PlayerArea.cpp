#include "server/player/PlayerArea.h"
#include "server/app/SeedDates.h"

#include "server/app/Database.h"
#include "server/course/CourseRows.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QDateTime>
#include <QJsonDocument>

namespace {

QJsonObject parseObject(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toByteArray()).object();
}

} // namespace

// One report as the learner sent it, with where its item sits.
struct PlayerArea::Report {
    qint64 itemId = 0;
    bool isCompleted = false;
    bool isCompletionConfirmed = false;
    qint64 courseId = 0;
    qint64 unitId = 0;
};

QStringList PlayerArea::schema() const
{
    return {
        text("CREATE TABLE player_confirmations (item_id INTEGER PRIMARY KEY)"),
        text(
            "CREATE TABLE player_certificates (course_id INTEGER PRIMARY KEY, certificate_name TEXT NOT NULL,"
            " certificates TEXT NOT NULL)"),
    };
}

bool PlayerArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    for (const QJsonValue &item : seed.value(QLatin1String("confirmations")).toArray()) {
        if (!database.run(text("INSERT INTO player_confirmations (item_id) VALUES (?)"), {item.toInteger()},
                          error))
            return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("certificates")).toArray()) {
        const QJsonObject row = value.toObject();
        if (!database.run(text("INSERT INTO player_certificates (course_id, certificate_name, certificates)"
                               " VALUES (?, ?, ?)"),
                          {row.value(QLatin1String("course_id")).toInteger(),
                           row.value(QLatin1String("certificate_name")).toString(),
                           QJsonDocument(row.value(QLatin1String("certificates")).toArray())
                               .toJson(QJsonDocument::Compact)},
                          error))
            return false;
    }
    return true;
}

void PlayerArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("markCourseVisit"), "POST",
                Router::mobile(QStringLiteral("/visit/course-structure-secondary")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return visit(request); }});
    router.add({QStringLiteral("markCourseCompletion"), "POST",
                Router::mobile(QStringLiteral("/progress/course-structure-secondary/{id}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return progress(request); }});
    router.add({QStringLiteral("myAttempts"), "GET", Router::mobile(QStringLiteral("/tests/{id}/attempts")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return attempts(request); },
                true});
}

std::optional<PlayerArea::Report> PlayerArea::readReport(const ServerRequest &request, QString *error) const
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
    const QJsonObject body = document.object();
    const QJsonValue id = body.value(QLatin1String("structure_secondary_id"));
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || !id.isDouble()) {
        *error = QStringLiteral("The structure secondary id is required.");
        return std::nullopt;
    }
    Report report;
    report.itemId = id.toInteger();
    report.isCompleted = body.value(QLatin1String("is_completed")).toBool();
    report.isCompletionConfirmed = body.value(QLatin1String("is_completion_confirmed")).toBool();
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT i.course_id, i.unit_id FROM course_items i JOIN course_enrolments e"
                            " ON e.course_id = i.course_id AND e.user_id = ? WHERE i.id = ?"),
                       {*request.userId, report.itemId});
    if (!rows || !rows->next()) {
        *error = QString();
        return std::nullopt;
    }
    report.courseId = rows->value(0).toLongLong();
    report.unitId = rows->value(1).toLongLong();
    return report;
}

bool PlayerArea::recordCompletion(qint64 userId, const Report &report)
{
    return m_database
        .run(
            text("INSERT OR IGNORE INTO course_item_progress (user_id, item_id, course_id) VALUES (?, ?, ?)"),
            {userId, report.itemId, report.courseId})
        .has_value();
}

QJsonObject PlayerArea::completion(qint64 userId, const Report &report, bool confirmationRequired,
                                   const QString &origin) const
{
    const auto count = [&](const char *sql, qint64 id) {
        return m_database.scalar(text(sql), {userId, id}).toLongLong();
    };
    const qint64 courseItems =
        m_database.scalar(text("SELECT COUNT(*) FROM course_items WHERE course_id = ?"), {report.courseId})
            .toLongLong();
    const qint64 courseDone = count("SELECT COUNT(*) FROM course_item_progress p JOIN course_items i"
                                    " ON i.id = p.item_id WHERE p.user_id = ? AND i.course_id = ?",
                                    report.courseId);
    const qint64 unitItems =
        m_database.scalar(text("SELECT COUNT(*) FROM course_items WHERE unit_id = ?"), {report.unitId})
            .toLongLong();
    const qint64 unitDone = count("SELECT COUNT(*) FROM course_item_progress p JOIN course_items i"
                                  " ON i.id = p.item_id WHERE p.user_id = ? AND i.unit_id = ?",
                                  report.unitId);
    const bool courseCompleted = courseItems > 0 && courseDone >= courseItems;
    QJsonObject record{
        {QStringLiteral("course_id"), report.courseId},
        {QStringLiteral("is_completed"), courseCompleted},
        {QStringLiteral("is_unit_completed"), unitItems > 0 && unitDone >= unitItems},
        {QStringLiteral("is_completion_confirmation_required"), confirmationRequired},
        {QStringLiteral("course_progress"), courseItems > 0 ? courseDone * 100 / courseItems : 0},
        {QStringLiteral("certificates"), QJsonArray()}};
    if (courseCompleted) {
        std::optional<Database::Rows> rows = m_database.run(
            text("SELECT certificate_name, certificates FROM player_certificates WHERE course_id = ?"),
            {report.courseId});
        if (rows && rows->next()) {
            record.insert(QStringLiteral("certificate_name"), rows->value(0).toString());
            record.insert(QStringLiteral("certificates"),
                          CourseRows::withOrigin(
                              QJsonDocument::fromJson(rows->value(1).toByteArray()).array(), origin));
        }
    }
    return record;
}

ServerReply PlayerArea::visit(const ServerRequest &request)
{
    QString error;
    const std::optional<Report> report = readReport(request, &error);
    if (!report)
        return error.isEmpty() ? Envelope::notFound() : Envelope::validation(error);
    if (!m_database.run(
            text("UPDATE course_enrolments SET last_visited_at = ?, last_unit_id = ?, last_item_id = ?"
                 " WHERE user_id = ? AND course_id = ?"),
            {SeedDates::now().toString(Qt::ISODate), report->unitId, report->itemId, *request.userId,
             report->courseId}))
        return Envelope::failed(500, QStringLiteral("The visit could not be recorded"));
    if (report->isCompleted && !recordCompletion(*request.userId, *report))
        return Envelope::failed(500, QStringLiteral("The visit could not be recorded"));
    return Envelope::ok(completion(*request.userId, *report, false, request.origin()));
}

ServerReply PlayerArea::progress(const ServerRequest &request)
{
    QString error;
    std::optional<Report> report = readReport(request, &error);
    if (!report)
        return error.isEmpty() ? Envelope::notFound() : Envelope::validation(error);
    if (request.integerParameter(QStringLiteral("id")) != report->itemId)
        return Envelope::validation(QStringLiteral("The item in the path and in the body differ."));
    const bool needsConfirmation =
        m_database.scalar(text("SELECT 1 FROM player_confirmations WHERE item_id = ?"), {report->itemId})
            .isValid();
    if (needsConfirmation && !report->isCompletionConfirmed)
        return Envelope::ok(completion(*request.userId, *report, true, request.origin()));
    if (report->isCompleted && !recordCompletion(*request.userId, *report))
        return Envelope::failed(500, QStringLiteral("The completion could not be recorded"));
    return Envelope::ok(completion(*request.userId, *report, false, request.origin()));
}

ServerReply PlayerArea::attempts(const ServerRequest &request) const
{
    const std::optional<qint64> testId = request.integerParameter(QStringLiteral("id"));
    if (!testId)
        return Envelope::notFound();
    const qint64 userId = *request.userId;
    std::optional<Database::Rows> item = m_database.run(
        text(
            "SELECT i.id, i.payload FROM course_items i JOIN course_enrolments e ON e.course_id = i.course_id"
            " AND e.user_id = ? WHERE i.test_id = ? LIMIT 1"),
        {userId, *testId});
    if (!item || !item->next())
        return Envelope::notFound();
    const qint64 itemId = item->value(0).toLongLong();
    QJsonObject test = parseObject(item->value(1));

    // Every attempt, in the order they were opened: the same records the course structure sends.
    QJsonArray list;
    qint64 submitted = 0;
    std::optional<Database::Rows> attempts = m_database.run(
        text("SELECT payload, is_submitted FROM course_test_attempts WHERE user_id = ? AND test_id = ?"
             " ORDER BY id"),
        {userId, *testId});
    while (attempts && attempts->next()) {
        list.append(parseObject(attempts->value(QStringLiteral("payload"))));
        submitted += attempts->value(QStringLiteral("is_submitted")).toBool() ? 1 : 0;
    }
    const bool done =
        m_database
            .scalar(text("SELECT 1 FROM course_item_progress WHERE user_id = ? AND item_id = ?"),
                    {userId, itemId})
            .isValid();
    const qint64 allowed = test.value(QLatin1String("attempt_count")).toInteger();
    const qint64 remaining = std::max<qint64>(0, allowed - submitted);
    test.insert(QStringLiteral("attempts"), list);
    test.insert(QStringLiteral("is_completed"), done);
    test.insert(QStringLiteral("remaining_attempts"), remaining);
    test.insert(QStringLiteral("attempt_remaining"), remaining);
    return Envelope::ok(test);
}
