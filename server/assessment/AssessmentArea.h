#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QJsonObject>

#include <optional>

class Database;

// Test attempts: the questions and options of the catalogue's tests (the tests themselves are the
// course area's learn items), the attempts learners open, continue, save for later and submit, and
// their grading against the seed. The attempts are kept in the course area's one table of them
// (course_test_attempts), which the course structure and the attempts list read: an attempt opened
// here and left open shows there as open, to be continued or submitted. A test's attempts, open ones
// included, are limited by its "attempt_count".
//
// The wire form (not the platform's documented one; the client and this server share it):
// - GET  /tests/{id}/attend              opens an attempt; "result" is its id, as text;
// - GET  /tests/attempts/{id}/continue   "result" is {test_id, attempt_id, time_spent, questions:
//        [{id, question, hint, options: [{id, option, is_selected, is_correct (guided tests)}]}]};
// - POST /tests/{id}/submit              {time_spent?, is_submitted, attempt_id?, questions:
//        [{id, options: [{id}]}]}; without attempt_id the learner's latest open attempt of the test is
//        meant (a new one is opened when there is none). "result" is the graded reply.
class AssessmentArea : public Area {
public:
    explicit AssessmentArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("assessment"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    struct TestRow;

    ServerReply attend(const ServerRequest &request);
    ServerReply continueAttempt(const ServerRequest &request);
    ServerReply submit(const ServerRequest &request);

    std::optional<TestRow> test(qint64 testId) const;
    qint64 usedAttempts(qint64 userId, qint64 testId) const;
    std::optional<qint64> openAttempt(qint64 userId, qint64 testId);
    // `result` with the course completed and its certificates once the learner's passed test was the
    // course's last item not done.
    QJsonObject withCourseCompletion(qint64 userId, const TestRow &row, QJsonObject result);

    Database &m_database;
};
