#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QJsonObject>

class Database;

// The organisation's learning paths and the learner's enrolments in them. Each path is seeded with how
// every learner stands in it ("self", "assigned" or not enrolled); a learner's own self-enrolment or
// leave is kept per learner. The preview answers a path as that learner sees it (enrolled, kind of
// enrolment, the verdicts on joining and leaving); a path may be archived (400), restricted (422) or
// deleted (absent, 404). A self-enrolment into a path the seed refuses answers `success` false with
// the reason.
class LearningPathArea : public Area {
public:
    explicit LearningPathArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("learningpath"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    struct Path {
        QJsonObject body;
        int refusedWith = 0;
        QString enrolledAs;
        QString refusal;
    };
    std::optional<Path> path(qint64 id) const;
    // "self", "assigned", or empty: how the learner stands in the path now.
    QString enrolment(const Path &path, qint64 pathId, qint64 userId) const;
    ServerReply preview(const ServerRequest &request) const;
    ServerReply selfEnroll(const ServerRequest &request);
    ServerReply unEnroll(const ServerRequest &request);

    Database &m_database;
};
