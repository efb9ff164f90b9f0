#include "server/assessment/AssessmentArea.h"
#include "server/app/SeedDates.h"

#include "server/app/Database.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

QJsonValue optionalText(const QVariant &value)
{
    return value.isNull() ? QJsonValue() : QJsonValue(value.toString());
}

QJsonObject parseObject(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toByteArray()).object();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// As the seed writes an attempt's time.
QString nowText()
{
    return SeedDates::now().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

} // namespace

// What the course catalogue says of a test.
struct AssessmentArea::TestRow {
    qint64 id = 0;
    qint64 courseId = 0;
    bool guided = false;
    qint64 attemptCount = 0;
    std::optional<qint64> passQuestionCount;
};

QStringList AssessmentArea::schema() const
{
    return {
        text("CREATE TABLE assessment_questions (id INTEGER PRIMARY KEY, test_id INTEGER NOT NULL,"
             " position INTEGER NOT NULL, question TEXT NOT NULL, hint TEXT)"),
        text("CREATE INDEX assessment_questions_by_test ON assessment_questions (test_id, position)"),
        text("CREATE TABLE assessment_options (id INTEGER PRIMARY KEY,"
             " question_id INTEGER NOT NULL REFERENCES assessment_questions(id), position INTEGER NOT NULL,"
             " option TEXT NOT NULL, is_correct INTEGER NOT NULL)"),
        text("CREATE INDEX assessment_options_by_question ON assessment_options (question_id, position)"),
        // The attempts themselves are the course area's table, course_test_attempts: the one record
        // of them that the course structure, the attempts list and these routes all read and write.
        // New attempts are numbered after the seed's, from 9001.
        text("CREATE TABLE assessment_answers (attempt_id INTEGER NOT NULL REFERENCES "
             "course_test_attempts(id),"
             " question_id INTEGER NOT NULL, option_id INTEGER NOT NULL, PRIMARY KEY (attempt_id, "
             "question_id))"),
    };
}

bool AssessmentArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const auto integer = [](const QJsonObject &object, const char *key) {
        return object.value(QLatin1String(key)).toInteger();
    };
    QHash<qint64, int> positions;
    for (const QJsonValue &value : seed.value(QLatin1String("questions")).toArray()) {
        const QJsonObject question = value.toObject();
        const qint64 testId = integer(question, "test_id");
        const QJsonValue hint = question.value(QLatin1String("hint"));
        if (!database.run(
                text("INSERT INTO assessment_questions (id, test_id, position, question, hint)"
                     " VALUES (?, ?, ?, ?, ?)"),
                {integer(question, "id"), testId, positions[testId]++,
                 question.value(QLatin1String("question")).toString(),
                 hint.isString() ? QVariant(hint.toString()) : QVariant(QMetaType::fromType<QString>())},
                error))
            return false;
        int position = 0;
        for (const QJsonValue &optionValue : question.value(QLatin1String("options")).toArray()) {
            const QJsonObject option = optionValue.toObject();
            if (!database.run(
                    text("INSERT INTO assessment_options (id, question_id, position, option, is_correct)"
                         " VALUES (?, ?, ?, ?, ?)"),
                    {integer(option, "id"), integer(question, "id"), position++,
                     option.value(QLatin1String("option")).toString(),
                     option.value(QLatin1String("is_correct")).toBool() ? 1 : 0},
                    error))
                return false;
        }
    }
    for (const QJsonValue &value : seed.value(QLatin1String("answers")).toArray()) {
        const QJsonObject answer = value.toObject();
        if (!database.run(
                text("INSERT INTO assessment_answers (attempt_id, question_id, option_id) VALUES (?, ?, ?)"),
                {integer(answer, "attempt_id"), integer(answer, "question_id"), integer(answer, "option_id")},
                error))
            return false;
    }
    return true;
}

void AssessmentArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("newTest"), "GET", Router::mobile(QStringLiteral("/tests/{id}/attend")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return attend(request); }});
    router.add({QStringLiteral("continueTest"), "GET",
                Router::mobile(QStringLiteral("/tests/attempts/{id}/continue")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return continueAttempt(request); }});
    // One path for both submissions; "is_submitted" and "attempt_id" tell them apart.
    router.add({QStringLiteral("submitTest"), "POST", Router::mobile(QStringLiteral("/tests/{id}/submit")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return submit(request); }});
}

std::optional<AssessmentArea::TestRow> AssessmentArea::test(qint64 testId) const
{
    auto rows = m_database.run(text("SELECT course_id, payload FROM course_items WHERE test_id = ? LIMIT 1"),
                               {testId});
    if (!rows || !rows->next())
        return std::nullopt;
    if (!m_database.scalar(text("SELECT 1 FROM assessment_questions WHERE test_id = ?"), {testId}).isValid())
        return std::nullopt;
    const QJsonObject payload = QJsonDocument::fromJson(rows->value(1).toByteArray()).object();
    TestRow row;
    row.id = testId;
    row.courseId = rows->value(0).toLongLong();
    row.guided = payload.value(QLatin1String("test_type")).toString() == QLatin1String("guided");
    row.attemptCount = payload.value(QLatin1String("attempt_count")).toInteger();
    if (payload.value(QLatin1String("has_pass_criteria")).toBool() &&
        payload.value(QLatin1String("pass_question_count")).isDouble())
        row.passQuestionCount = payload.value(QLatin1String("pass_question_count")).toInteger();
    return row;
}

qint64 AssessmentArea::usedAttempts(qint64 userId, qint64 testId) const
{
    // Every attempt counts, the open ones too: each attend uses one.
    return m_database
        .scalar(text("SELECT COUNT(*) FROM course_test_attempts WHERE user_id = ? AND test_id = ?"),
                {userId, testId})
        .toLongLong();
}

std::optional<qint64> AssessmentArea::openAttempt(qint64 userId, qint64 testId)
{
    const qint64 id =
        m_database.scalar(text("SELECT MAX(9000, COALESCE(MAX(id), 0)) + 1 FROM course_test_attempts"))
            .toLongLong();
    // The record as the course structure sends it: open, nothing answered yet, opened now.
    const QJsonObject record{{QStringLiteral("id"), id},
                             {QStringLiteral("mentee_id"), userId},
                             {QStringLiteral("test_id"), testId},
                             {QStringLiteral("total_score"), QJsonValue()},
                             {QStringLiteral("correct_answer_count"), 0},
                             {QStringLiteral("wrong_answer_count"), 0},
                             {QStringLiteral("unattempted_count"), 0},
                             {QStringLiteral("time_spent"), QStringLiteral("00:00:00")},
                             {QStringLiteral("is_submitted"), false},
                             {QStringLiteral("submitted_on"), nowText()},
                             {QStringLiteral("is_passed"), false}};
    if (!m_database.run(text("INSERT INTO course_test_attempts (id, user_id, test_id, is_submitted, payload)"
                             " VALUES (?, ?, ?, 0, ?)"),
                        {id, userId, testId, compact(record)}))
        return std::nullopt;
    return id;
}

ServerReply AssessmentArea::attend(const ServerRequest &request)
{
    const std::optional<qint64> testId = request.integerParameter(QStringLiteral("id"));
    const std::optional<TestRow> row = testId ? test(*testId) : std::nullopt;
    if (!row)
        return Envelope::notFound();
    if (row->attemptCount > 0 && usedAttempts(*request.userId, row->id) >= row->attemptCount)
        return Envelope::failed(422, QStringLiteral("No attempts remaining"));
    const std::optional<qint64> attempt = openAttempt(*request.userId, row->id);
    if (!attempt)
        return Envelope::failed(500, QStringLiteral("The attempt could not be opened"));
    return Envelope::ok(QString::number(*attempt));
}

ServerReply AssessmentArea::continueAttempt(const ServerRequest &request)
{
    const std::optional<qint64> attemptId = request.integerParameter(QStringLiteral("id"));
    if (!attemptId)
        return Envelope::notFound();
    auto attempt = m_database.run(
        text("SELECT test_id, json_extract(payload, '$.time_spent') AS time_spent, is_submitted"
             " FROM course_test_attempts WHERE id = ? AND user_id = ?"),
        {*attemptId, *request.userId});
    if (!attempt || !attempt->next())
        return Envelope::notFound();
    if (attempt->value(QStringLiteral("is_submitted")).toInt() != 0)
        return Envelope::failed(422, QStringLiteral("The attempt is already submitted"));
    const qint64 testId = attempt->value(QStringLiteral("test_id")).toLongLong();
    const QJsonValue timeSpent = optionalText(attempt->value(QStringLiteral("time_spent")));
    const std::optional<TestRow> row = test(testId);
    if (!row)
        return Envelope::notFound();

    QHash<qint64, qint64> answers;
    if (auto rows =
            m_database.run(text("SELECT question_id, option_id FROM assessment_answers WHERE attempt_id = ?"),
                           {*attemptId})) {
        while (rows->next())
            answers.insert(rows->value(0).toLongLong(), rows->value(1).toLongLong());
    }
    QJsonArray questions;
    auto rows = m_database.run(
        text("SELECT q.id, q.question, q.hint, o.id, o.option, o.is_correct FROM assessment_questions q"
             " JOIN assessment_options o ON o.question_id = q.id WHERE q.test_id = ?"
             " ORDER BY q.position, o.position"),
        {testId});
    QJsonObject question;
    QJsonArray options;
    qint64 current = -1;
    const auto flush = [&] {
        if (current < 0)
            return;
        question.insert(QStringLiteral("options"), options);
        questions.append(question);
    };
    while (rows && rows->next()) {
        const qint64 questionId = rows->value(0).toLongLong();
        if (questionId != current) {
            flush();
            current = questionId;
            options = QJsonArray();
            question = QJsonObject{{QStringLiteral("id"), questionId},
                                   {QStringLiteral("question"), rows->value(1).toString()},
                                   {QStringLiteral("hint"), optionalText(rows->value(2))}};
        }
        QJsonObject option{
            {QStringLiteral("id"), rows->value(3).toLongLong()},
            {QStringLiteral("option"), rows->value(4).toString()},
            {QStringLiteral("is_selected"), answers.value(questionId, -1) == rows->value(3).toLongLong()}};
        if (row->guided)
            option.insert(QStringLiteral("is_correct"), rows->value(5).toInt() != 0);
        options.append(option);
    }
    flush();
    return Envelope::ok(QJsonObject{{QStringLiteral("test_id"), testId},
                                    {QStringLiteral("attempt_id"), *attemptId},
                                    {QStringLiteral("time_spent"), timeSpent},
                                    {QStringLiteral("questions"), questions}});
}

ServerReply AssessmentArea::submit(const ServerRequest &request)
{
    const std::optional<qint64> testId = request.integerParameter(QStringLiteral("id"));
    const std::optional<TestRow> row = testId ? test(*testId) : std::nullopt;
    if (!row)
        return Envelope::notFound();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
    const QJsonObject body = document.object();
    const QJsonValue submitted = body.value(QLatin1String("is_submitted"));
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || !submitted.isBool() ||
        !body.value(QLatin1String("questions")).isArray())
        return Envelope::validation(QStringLiteral("is_submitted and questions are required"));
    const QJsonValue timeSpent = body.value(QLatin1String("time_spent"));
    if (!timeSpent.isUndefined() && !timeSpent.isString() && !timeSpent.isNull())
        return Envelope::validation(QStringLiteral("time_spent must be a text"));

    // The test's questions and which option of each is correct.
    QHash<qint64, QSet<qint64>> optionsOf;
    QHash<qint64, qint64> correctOf;
    if (auto rows =
            m_database.run(text("SELECT q.id, o.id, o.is_correct FROM assessment_questions q"
                                " JOIN assessment_options o ON o.question_id = q.id WHERE q.test_id = ?"),
                           {row->id})) {
        while (rows->next()) {
            optionsOf[rows->value(0).toLongLong()].insert(rows->value(1).toLongLong());
            if (rows->value(2).toInt() != 0)
                correctOf.insert(rows->value(0).toLongLong(), rows->value(1).toLongLong());
        }
    }
    QHash<qint64, qint64> answers;
    for (const QJsonValue &value : body.value(QLatin1String("questions")).toArray()) {
        const QJsonObject question = value.toObject();
        const qint64 questionId = question.value(QLatin1String("id")).toInteger(-1);
        const QJsonArray options = question.value(QLatin1String("options")).toArray();
        if (!optionsOf.contains(questionId) || options.size() > 1)
            return Envelope::validation(QStringLiteral("Unknown question or more than one answer"));
        if (options.isEmpty())
            continue;
        const qint64 optionId = options.first().toObject().value(QLatin1String("id")).toInteger(-1);
        if (!optionsOf.value(questionId).contains(optionId))
            return Envelope::validation(QStringLiteral("Unknown option"));
        answers.insert(questionId, optionId);
    }

    std::optional<qint64> attemptId;
    const QJsonValue given = body.value(QLatin1String("attempt_id"));
    if (given.isDouble()) {
        attemptId = given.toInteger();
        if (!m_database
                 .scalar(
                     text("SELECT 1 FROM course_test_attempts WHERE id = ? AND user_id = ? AND test_id = ?"
                          " AND is_submitted = 0"),
                     {*attemptId, *request.userId, row->id})
                 .isValid())
            return Envelope::failed(422, QStringLiteral("The attempt is not open"));
    } else {
        const QVariant latest =
            m_database.scalar(text("SELECT MAX(id) FROM course_test_attempts WHERE user_id = ?"
                                   " AND test_id = ? AND is_submitted = 0"),
                              {*request.userId, row->id});
        if (!latest.isNull() && latest.isValid())
            attemptId = latest.toLongLong();
        else if (row->attemptCount > 0 && usedAttempts(*request.userId, row->id) >= row->attemptCount)
            return Envelope::failed(422, QStringLiteral("No attempts remaining"));
        else
            attemptId = openAttempt(*request.userId, row->id);
        if (!attemptId)
            return Envelope::failed(500, QStringLiteral("The attempt could not be opened"));
    }

    qint64 correct = 0;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        correct += correctOf.value(it.key(), -1) == it.value() ? 1 : 0;
    const qint64 total = optionsOf.size();
    const qint64 answered = answers.size();
    const bool passed = row->passQuestionCount && correct >= *row->passQuestionCount;

    // The attempt's record, as the course structure and the attempts list send it.
    QJsonObject record = parseObject(
        m_database.scalar(text("SELECT payload FROM course_test_attempts WHERE id = ?"), {*attemptId}));
    if (timeSpent.isString())
        record.insert(QStringLiteral("time_spent"), timeSpent.toString());
    record.insert(QStringLiteral("is_submitted"), submitted.toBool());
    record.insert(QStringLiteral("correct_answer_count"), correct);
    record.insert(QStringLiteral("wrong_answer_count"), answered - correct);
    record.insert(QStringLiteral("unattempted_count"), total - answered);
    if (submitted.toBool()) {
        record.insert(QStringLiteral("total_score"), QString::number(correct));
        record.insert(QStringLiteral("is_passed"), passed);
        record.insert(QStringLiteral("submitted_on"), nowText());
    }

    if (!m_database.transaction())
        return Envelope::failed(500, QStringLiteral("The answers could not be stored"));
    bool stored =
        m_database.run(text("DELETE FROM assessment_answers WHERE attempt_id = ?"), {*attemptId}).has_value();
    for (auto it = answers.cbegin(); stored && it != answers.cend(); ++it)
        stored = m_database
                     .run(text("INSERT INTO assessment_answers (attempt_id, question_id, option_id) VALUES "
                               "(?, ?, ?)"),
                          {*attemptId, it.key(), it.value()})
                     .has_value();
    stored =
        stored && m_database
                      .run(text("UPDATE course_test_attempts SET is_submitted = ?, payload = ? WHERE id = ?"),
                           {submitted.toBool() ? 1 : 0, compact(record), *attemptId})
                      .has_value();
    if (!stored || !m_database.commit()) {
        m_database.rollback();
        return Envelope::failed(500, QStringLiteral("The answers could not be stored"));
    }

    QJsonObject result{{QStringLiteral("time_spent"), record.value(QLatin1String("time_spent"))},
                       {QStringLiteral("course"), QJsonObject{{QStringLiteral("id"), row->courseId},
                                                              {QStringLiteral("is_completed"), false}}},
                       {QStringLiteral("certificates"), QJsonArray()}};
    if (submitted.toBool()) {
        result.insert(QStringLiteral("correct_answer_count"), correct);
        result.insert(QStringLiteral("wrong_answer_count"), answered - correct);
        result.insert(QStringLiteral("unattempted_count"), total - answered);
        // The score is in marks, one a right answer, out of the question total the counts make.
        result.insert(QStringLiteral("total_score"), correct);
        result.insert(QStringLiteral("is_passed"),
                      row->passQuestionCount ? QJsonValue(passed) : QJsonValue());
        // A pass completes the test's item; when that was the course's last open item, the reply says
        // the course is completed and carries its certificates.
        if (passed)
            result = withCourseCompletion(*request.userId, *row, result);
    }
    return Envelope::ok(result);
}

QJsonObject AssessmentArea::withCourseCompletion(qint64 userId, const TestRow &row, QJsonObject result)
{
    if (!m_database.run(text("INSERT OR IGNORE INTO course_item_progress (user_id, item_id, course_id)"
                             " SELECT ?, id, course_id FROM course_items WHERE test_id = ?"),
                        {userId, row.id}))
        return result;
    const qint64 items =
        m_database.scalar(text("SELECT COUNT(*) FROM course_items WHERE course_id = ?"), {row.courseId})
            .toLongLong();
    const qint64 done = m_database
                            .scalar(text("SELECT COUNT(*) FROM course_item_progress p JOIN course_items i"
                                         " ON i.id = p.item_id WHERE p.user_id = ? AND i.course_id = ?"),
                                    {userId, row.courseId})
                            .toLongLong();
    if (items == 0 || done < items)
        return result;
    result.insert(QStringLiteral("course"),
                  QJsonObject{{QStringLiteral("id"), row.courseId}, {QStringLiteral("is_completed"), true}});
    if (auto rows = m_database.run(text("SELECT certificates FROM player_certificates WHERE course_id = ?"),
                                   {row.courseId});
        rows && rows->next())
        result.insert(QStringLiteral("certificates"),
                      QJsonDocument::fromJson(rows->value(0).toByteArray()).array());
    return result;
}
