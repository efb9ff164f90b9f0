#pragma once

#include "server/app/Area.h"
#include "server/app/Database.h"
#include "server/app/PageRepeat.h"
#include "server/kit/Exchange.h"

// The learner's home feed: what happened on the platform for each learner, every kind of item the
// feed has (courses new, enrolled, recommended for every reason and due, events, snippets, learning
// paths, books, announcements, journal entries, every badge and knowledge-area level changes),
// pointing at the seeded content, in the platform's paged form. Items the client must leave out
// (a kind it does not know, a badge id it has no text for, a page without its `to`) are served through
// the test control's faults, so the seeded feed stays what a learner normally sees.
class HomeArea : public Area {
public:
    HomeArea(Database &database, const PageRepeat &repeat)
        : m_database(database), m_repeat(repeat), m_pages(database), m_totals(database)
    {
    }

    QString name() const override { return QStringLiteral("home"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

    // Puts `item` (its kind, data and the rest as the feed sends them) last in the feed of `userId`,
    // made now: what a learner's own post brings to their feed. Runs inside the caller's transaction.
    static bool append(Database &database, qint64 userId, QJsonObject item);

private:
    ServerReply feed(const ServerRequest &request) const;
    // What a page depends on besides the table: who asks, where, the repeat switch and the query.
    QByteArray pageKey(const ServerRequest &request) const;

    Database &m_database;
    const PageRepeat &m_repeat;
    // The pages sent, kept by request until the tables change: the app asks for the first page again
    // each time the home tab shows.
    KeyedFromRows<ServerReply> m_pages;
    // Each learner's count of items, kept with the rows until the tables change: a count is a walk
    // over the learner's items, which a page otherwise is not.
    KeyedFromRows<qint64> m_totals;
};
