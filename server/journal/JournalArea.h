#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

class Database;

// The learners' learning journals: each learner's entries in the order their pages take (an entry may
// stand at two positions, as a list that moved under the learner does), and the to-dos linked to an
// entry, read from the to-do area's tables, so that marking one as done changes the entry's count.
// The seed shows every state the journal screens have: four pages with their total, entries of a
// performance review (one last on its page), confidential ones, HTML with scripts, handlers, a
// javascript: link, a table and plain links, tags 0, 2 and 5, to-do counts 0/0, some of 5 and none, an
// author without picture and a learner without journal; linked lists with activity and course rows of
// every priority, overdue, mandatory, progress 0, 40 and 100, one with a kind the journal does not
// know ("todo_event"), an empty one, and an entry that is gone (404).
class JournalArea : public Area {
public:
    explicit JournalArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("journal"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    ServerReply page(const ServerRequest &request) const;
    ServerReply todos(const ServerRequest &request) const;
    std::optional<QJsonObject> entry(qint64 id) const;
    // The entry's linked to-dos as the list sends them: its seeded to-dos in their current state,
    // then its rows written as they are.
    QJsonArray linkedRows(const QJsonObject &entry) const;
    std::optional<QJsonObject> todoRow(qint64 todoId) const;

    Database &m_database;
    qint64 m_perPage = 5;
};
