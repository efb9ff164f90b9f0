#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

class Database;

// Course feedback and session attendance. A course's feedback form (GET courses/{courseId}/
// feedback-form/{feedBackId}) is the seeded form the course points at, sent whole; another form, or one
// the course does not point at, is 404. A submit (POST mentee/feedback-form/{id}) is checked as the
// platform checks it: every question is the form's, every required one is answered, an option is that
// question's (a scale point when the question has a scale) and its "answer_text" is that option's label;
// otherwise 422 with a message. Only a form given to the learner may be submitted (a course of theirs
// asks for it and they have not given it yet; otherwise 422), and a body past maxSubmissionBytes is
// refused with 413. It is stored, and the learner's courses with that form no longer offer feedback.
// A check-in (POST mentee/attend-session) names a session by
// its course-item id: a session of a course the learner is enrolled in that is running now records the
// attendance, once however often it is sent; one of another course, or one already over, is refused
// with the session; an unknown id is invalid. Session times are written relative to the moment the
// database is built, so one session is always running; dates and times are in UTC.
class FeedbackArea : public Area {
public:
    explicit FeedbackArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("feedback"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // A submission's body at most; a larger one is refused with 413.
    static constexpr qsizetype maxSubmissionBytes = 64 * 1024;

private:
    ServerReply attend(const ServerRequest &request);
    ServerReply feedbackForm(const ServerRequest &request);
    ServerReply submitFeedback(const ServerRequest &request);

    Database &m_database;
};
