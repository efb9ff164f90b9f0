#pragma once

#include "server/app/Area.h"
#include "server/app/PageRepeat.h"
#include "server/kit/Exchange.h"

#include <QJsonObject>

class Database;

// The organisation's learning paths and the learner's enrolments in them. Each path is seeded with how
// every learner stands in it ("self", "assigned" or not enrolled); a learner's own self-enrolment or
// leave is kept per learner. The preview answers a path as that learner sees it (enrolled, kind of
// enrolment, the verdicts on joining and leaving); a path may be archived (400), restricted (422) or
// deleted (absent, 404). A self-enrolment into a path the seed refuses answers `success` false with
// the reason. The Browse list pages through the seed's browse rows in their order, searched by name and
// filtered by category, level and topic ("filters[category|level|topic][i]"), ten a page by default.
class LearningPathArea : public Area {
public:
    LearningPathArea(Database &database, const PageRepeat &repeat) : m_database(database), m_repeat(repeat) {}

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
    ServerReply browse(const ServerRequest &request) const;

    Database &m_database;
    const PageRepeat &m_repeat;
};
