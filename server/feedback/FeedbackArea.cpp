#include "server/feedback/FeedbackArea.h"

#include "server/app/Database.h"
#include "server/kit/Router.h"

#include <QDateTime>
#include <QJsonDocument>

namespace {

QString text(const char *literal)
{
    return QString::fromLatin1(literal);
}

} // namespace

QStringList FeedbackArea::schema() const
{
    return {text("CREATE TABLE attendance_sessions (id INTEGER PRIMARY KEY, course_id INTEGER NOT NULL,"
                 " name TEXT, starts_at TEXT NOT NULL, ends_at TEXT NOT NULL)"),
            text("CREATE TABLE attendance_records (user_id INTEGER NOT NULL, session_id INTEGER NOT NULL,"
                 " recorded_at TEXT NOT NULL, PRIMARY KEY (user_id, session_id))")};
}

bool FeedbackArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    // Whole minutes, as the platform keeps session times.
    QDateTime now = QDateTime::currentDateTimeUtc();
    now.setTime(QTime(now.time().hour(), now.time().minute()));
    for (const QJsonValue &value : seed.value(QLatin1String("sessions")).toArray()) {
        const QJsonObject session = value.toObject();
        const QDateTime starts =
            now.addSecs(60 * session.value(QLatin1String("starts_in_minutes")).toInteger());
        const QDateTime ends = starts.addSecs(60 * session.value(QLatin1String("minutes")).toInteger());
        if (!database.run(text("INSERT INTO attendance_sessions (id, course_id, name, starts_at, ends_at)"
                               " VALUES (?, ?, ?, ?, ?)"),
                          {session.value(QLatin1String("id")).toInteger(),
                           session.value(QLatin1String("course_id")).toInteger(),
                           session.value(QLatin1String("name")).toVariant(), starts.toString(Qt::ISODate),
                           ends.toString(Qt::ISODate)},
                          error))
            return false;
    }
    return true;
}

void FeedbackArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("attendance"), "POST",
                Router::mobile(QStringLiteral("/mentee/attend-session")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return attend(request); }});
}

ServerReply FeedbackArea::attend(const ServerRequest &request)
{
    const QJsonValue id =
        QJsonDocument::fromJson(request.body).object().value(QLatin1String("structure_secondary_id"));
    if (!id.isDouble())
        return Envelope::validation(QStringLiteral("The structure secondary id field is required."));
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT s.name, s.starts_at, s.ends_at,"
             " EXISTS (SELECT 1 FROM course_enrolments e WHERE e.user_id = ? AND e.course_id = s.course_id)"
             " FROM attendance_sessions s WHERE s.id = ?"),
        {*request.userId, id.toInteger()});
    if (!rows || !rows->next())
        return ServerReply::json(200,
                                 QJsonObject{{QStringLiteral("success"), false},
                                             {QStringLiteral("message"), QStringLiteral("Invalid session")}});
    const QDateTime starts = QDateTime::fromString(rows->value(1).toString(), Qt::ISODate);
    const QDateTime ends = QDateTime::fromString(rows->value(2).toString(), Qt::ISODate);
    QJsonObject section{{QStringLiteral("date"), starts.toUTC().date().toString(Qt::ISODate)},
                        {QStringLiteral("start_time"), starts.toUTC().toString(QStringLiteral("HH:mm"))},
                        {QStringLiteral("end_time"), ends.toUTC().toString(QStringLiteral("HH:mm"))}};
    if (!rows->value(0).isNull())
        section.insert(QStringLiteral("name"), rows->value(0).toString());
    const bool enrolled = rows->value(3).toBool();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const bool running = starts <= now && now < ends;
    const QJsonObject result{{QStringLiteral("section"), section}};
    if (!enrolled || !running)
        return ServerReply::json(200, QJsonObject{{QStringLiteral("success"), false},
                                                  {QStringLiteral("message"),
                                                   enrolled ? QStringLiteral("Session is over")
                                                            : QStringLiteral("Not enrolled in this course")},
                                                  {QStringLiteral("result"), result}});
    if (!m_database.run(text("INSERT OR IGNORE INTO attendance_records (user_id, session_id, recorded_at)"
                             " VALUES (?, ?, ?)"),
                        {*request.userId, id.toInteger(), now.toString(Qt::ISODate)}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return ServerReply::json(200,
                             QJsonObject{{QStringLiteral("success"), true},
                                         {QStringLiteral("message"), QStringLiteral("Attendance marked")},
                                         {QStringLiteral("result"), result}});
}
