#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QJsonObject>

class Database;

// The organisation's books and their previews: units with items whose materials are of every kind
// (the course seed's media files), with the odd shapes real books have (no structure, a unit without
// items, units and items without an id, an item whose id equals a unit's id plus 1000). A book may be
// archived (400), restricted (422) or deleted (404). The server is the authority on what the learner
// may read: an unavailable unit is sent with its items but without their materials.
class BookArea : public Area {
public:
    explicit BookArea(Database &database) : m_database(database) {}

    QString name() const override { return QStringLiteral("book"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    ServerReply preview(const ServerRequest &request) const;

    Database &m_database;
};
