#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QJsonArray>

class Database;

// Learning time: each post of time a learner spent on a course item is kept as it came, so that
// tests can see exactly what was sent (and how often). Readable through the test control as
// "/__test/learning-time".
class LearningTimeArea : public Area {
public:
    explicit LearningTimeArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("learningTime"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // Every post kept, oldest first: {email, course_id, course_structure_secondary_id, duration}.
    QJsonArray records() const;

private:
    ServerReply trackTime(const ServerRequest &request);

    Database &m_database;
};
