#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

class Database;

// The course player's reports: visits and completions of learn items, recorded per learner in the
// course area's progress table, and a test's attempts as the player reloads them.
//
// - POST /visit/course-structure-secondary                 {structure_secondary_id, is_completed,
//        is_completion_confirmed}: notes the learner's last visited item (and its completion when
//        is_completed); "result" is the course's completion record.
// - POST /progress/course-structure-secondary/{id}        the same body; records the completion. An
//        item the seed marks as needing confirmation is recorded only with is_completion_confirmed;
//        without it the reply asks for confirmation and nothing changes.
// - GET  /tests/{id}/attempts                              the test with the learner's attempts (those
//        of the seed and those opened since), is_completed and remaining_attempts.
//
// The completion record: {course_id, is_completed, is_unit_completed, certificate_name,
// is_completion_confirmation_required, certificates, course_progress}; a completed course whose seed
// has a certificate carries it.
class PlayerArea : public Area {
public:
    explicit PlayerArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("player"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    struct Report;

    ServerReply visit(const ServerRequest &request);
    ServerReply progress(const ServerRequest &request);
    ServerReply attempts(const ServerRequest &request) const;

    std::optional<Report> readReport(const ServerRequest &request, QString *error) const;
    bool recordCompletion(qint64 userId, const Report &report);
    // The certificates' addresses are whole, on `origin`.
    QJsonObject completion(qint64 userId, const Report &report, bool confirmationRequired,
                           const QString &origin) const;

    Database &m_database;
};
