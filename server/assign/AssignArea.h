#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// Who a course, event or snippet may be assigned to as a to-do: per kind, one list for any item of
// that kind and lists of their own for some items (one course has 200 entries). An entry is a user or
// a group (whose members get the to-dos); a user may take the item when `can_enroll` is true, and an
// entry without it, or with false, may not. An unknown item is 404.
//
// The three assignment routes (POST todo, event/{id}/assign, learning-snippets/{id}/share, kept in
// their own areas) ask here whether the recipients are on the item's list and may take it, and which
// learners a recipient list stands for.
class AssignArea : public Area {
public:
    explicit AssignArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("assign"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // "course", "event" or "snippet". Why the recipients may not be given the item, or nothing.
    static std::optional<QString> refusal(const Database &database, const QString &kind, qint64 itemId,
                                          const QList<qint64> &recipients);
    // The learners the recipients stand for (a group's members), each once, in order.
    static QList<qint64> learners(const Database &database, const QString &kind, qint64 itemId,
                                  const QList<qint64> &recipients);

private:
    ServerReply list(const QString &kind, const ServerRequest &request) const;

    Database &m_database;
};
