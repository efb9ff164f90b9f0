#include "server/feedback/FeedbackArea.h"
#include "server/app/SeedDates.h"

#include "server/app/Database.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

QStringList FeedbackArea::schema() const
{
    return {text("CREATE TABLE attendance_sessions (id INTEGER PRIMARY KEY, course_id INTEGER NOT NULL,"
                 " name TEXT, starts_at TEXT NOT NULL, ends_at TEXT NOT NULL)"),
            text("CREATE TABLE attendance_records (user_id INTEGER NOT NULL, session_id INTEGER NOT NULL,"
                 " recorded_at TEXT NOT NULL, PRIMARY KEY (user_id, session_id))"),
            text("CREATE TABLE feedback_forms (id INTEGER PRIMARY KEY, body TEXT NOT NULL)"),
            text("CREATE TABLE feedback_submissions (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER "
                 "NOT NULL,"
                 " form_id INTEGER NOT NULL, body TEXT NOT NULL, submitted_at TEXT NOT NULL)")};
}

bool FeedbackArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    // Whole minutes, as the platform keeps session times.
    QDateTime now = SeedDates::now();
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
    for (const QJsonValue &value : seed.value(QLatin1String("forms")).toArray()) {
        const QJsonObject form = value.toObject();
        if (!database.run(text("INSERT INTO feedback_forms (id, body) VALUES (?, ?)"),
                          {form.value(QLatin1String("id")).toInteger(),
                           QString::fromUtf8(QJsonDocument(form).toJson(QJsonDocument::Compact))},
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
    router.add({QStringLiteral("getFeedBackForm"), "GET",
                Router::mobile(QStringLiteral("/courses/{courseId}/feedback-form/{feedBackId}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return feedbackForm(request); }, true});
    router.add({QStringLiteral("submitFeedBack"), "POST",
                Router::mobile(QStringLiteral("/mentee/feedback-form/{id}")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return submitFeedback(request); }});
}

namespace {

std::optional<QJsonObject> storedForm(Database &database, qint64 id)
{
    std::optional<Database::Rows> rows =
        database.run(text("SELECT body FROM feedback_forms WHERE id = ?"), {id});
    if (!rows || !rows->next())
        return std::nullopt;
    return QJsonDocument::fromJson(rows->value(0).toString().toUtf8()).object();
}

// The label of `optionId` among the question's choices: its scale's points when it has a scale, else
// its options; none when the id is not one of them.
std::optional<QString> labelOf(const QJsonObject &question, qint64 optionId)
{
    const QJsonValue scale = question.value(QLatin1String("feedback_form_rating"));
    const bool onScale = scale.isObject();
    const QJsonArray choices = onScale ? scale.toObject().value(QLatin1String("options")).toArray()
                                       : question.value(QLatin1String("options")).toArray();
    for (const QJsonValue &choice : choices) {
        const QJsonObject object = choice.toObject();
        if (object.value(QLatin1String("id")).toInteger() == optionId)
            return object.value(QLatin1String(onScale ? "name" : "option")).toString();
    }
    return std::nullopt;
}

} // namespace

ServerReply FeedbackArea::feedbackForm(const ServerRequest &request)
{
    const std::optional<qint64> courseId = request.integerParameter(QStringLiteral("courseId"));
    const std::optional<qint64> formId = request.integerParameter(QStringLiteral("feedBackId"));
    if (!courseId || !formId ||
        request.query.queryItemValue(QStringLiteral("page")) != QLatin1String("form_with_questions"))
        return Envelope::notFound();
    std::optional<Database::Rows> course =
        m_database.run(text("SELECT 1 FROM courses WHERE id = ? AND feedback_id = ?"), {*courseId, *formId});
    if (!course || !course->next())
        return Envelope::notFound();
    const std::optional<QJsonObject> form = storedForm(m_database, *formId);
    if (!form)
        return Envelope::notFound();
    return Envelope::ok(*form);
}

ServerReply FeedbackArea::submitFeedback(const ServerRequest &request)
{
    if (request.body.size() > maxSubmissionBytes)
        return Envelope::failed(413, QStringLiteral("The feedback is too large."));
    const std::optional<qint64> formId = request.integerParameter(QStringLiteral("id"));
    const std::optional<QJsonObject> form = formId ? storedForm(m_database, *formId) : std::nullopt;
    if (!form)
        return Envelope::notFound();
    // A form is given to a learner by a course of theirs that asks for it, once: a form no course
    // of theirs asks for, or one they have given for every such course, is not theirs to fill in.
    if (!m_database
             .scalar(text("SELECT 1 FROM course_enrolments e JOIN courses c ON c.id = e.course_id"
                          " WHERE e.user_id = ? AND c.feedback_id = ? AND e.feedback_submitted = 0"),
                     {*request.userId, *formId})
             .isValid())
        return Envelope::failed(422, QStringLiteral("This feedback form is not given to you."));
    const QJsonValue answers = QJsonDocument::fromJson(request.body).object().value(QLatin1String("answers"));
    if (!answers.isArray())
        return Envelope::validation(QStringLiteral("The answers field is required."));
    QHash<qint64, QJsonObject> questions;
    for (const QJsonValue &question : form->value(QLatin1String("questions")).toArray())
        questions.insert(question.toObject().value(QLatin1String("id")).toInteger(), question.toObject());
    QSet<qint64> answered;
    for (const QJsonValue &value : answers.toArray()) {
        const QJsonObject answer = value.toObject();
        const qint64 questionId = answer.value(QLatin1String("question_id")).toInteger();
        if (!questions.contains(questionId))
            return Envelope::validation(
                QStringLiteral("Question %1 is not part of this form.").arg(questionId));
        const QJsonObject question = questions.value(questionId);
        const QString type = question.value(QLatin1String("type")).toString();
        if (answer.value(QLatin1String("type")).toString() != type)
            return Envelope::validation(
                QStringLiteral("Question %1 is answered as another type.").arg(questionId));
        const QString text = answer.value(QLatin1String("answer_text")).toString();
        if (type == QLatin1String("free_text")) {
            if (answer.contains(QLatin1String("option_id")) || text.isEmpty())
                return Envelope::validation(QStringLiteral("Question %1 needs a note.").arg(questionId));
        } else {
            const std::optional<QString> label =
                labelOf(question, answer.value(QLatin1String("option_id")).toInteger(-1));
            if (!label)
                return Envelope::validation(
                    QStringLiteral("The option chosen is not one of question %1's.").arg(questionId));
            if (*label != text)
                return Envelope::validation(
                    QStringLiteral("The answer text does not match the option chosen."));
        }
        answered.insert(questionId);
    }
    for (auto it = questions.cbegin(); it != questions.cend(); ++it)
        if (it.value().value(QLatin1String("is_mandatory")).toBool() && !answered.contains(it.key()))
            return Envelope::validation(QStringLiteral("Question %1 is required.").arg(it.key()));
    const QString now = SeedDates::now().toString(Qt::ISODate);
    if (!m_database.run(text("INSERT INTO feedback_submissions (user_id, form_id, body, submitted_at) VALUES "
                             "(?, ?, ?, ?)"),
                        {*request.userId, *formId, QString::fromUtf8(request.body), now}) ||
        !m_database.run(
            text("UPDATE course_enrolments SET feedback_submitted = 1 WHERE user_id = ? AND course_id IN"
                 " (SELECT id FROM courses WHERE feedback_id = ?)"),
            {*request.userId, *formId}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(QJsonValue(qint64(1)), QStringLiteral("Feedback submitted"));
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
    const QDateTime now = SeedDates::now();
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
