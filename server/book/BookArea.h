#pragma once

#include "server/app/Area.h"
#include "server/app/PageRepeat.h"
#include "server/kit/Exchange.h"

#include <QJsonObject>

class Database;

// The organisation's books and their previews: units with items whose materials are of every kind
// (the course seed's media files), with the odd shapes real books have (no structure, a unit without
// items, units and items without an id, an item whose id equals a unit's id plus 1000). A book may be
// archived (400), restricted (422) or deleted (404). The server is the authority on what the learner
// may read: an unavailable unit is sent with its items but without their materials.
// The Browse list ("browse-books") pages through the books in seed order, searched by name and filtered
// by category, level and topic ("filters[category|level|topic][i]", read percent-decoded), ten a page
// by default; its page has no last page, and "from" and "to" are null when it is empty. A book's
// `browse` entry in the seed says how the list shows it (new, archived, unavailable, no cover, no
// category or level); one with `browse_only` is listed but has no preview.
class BookArea : public Area {
public:
    BookArea(Database &database, const PageRepeat &repeat) : m_database(database), m_repeat(repeat) {}

    QString name() const override { return QStringLiteral("book"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    ServerReply preview(const ServerRequest &request) const;
    ServerReply browse(const ServerRequest &request) const;

    Database &m_database;
    const PageRepeat &m_repeat;
};
