#pragma once

#include "server/app/Area.h"
#include "server/app/ListRows.h"
#include "server/app/PageRepeat.h"
#include "server/kit/Exchange.h"

#include <QJsonObject>

#include <optional>

class Database;

// The global search over what the other areas seed (published courses, learning paths, books, events,
// snippets and the tags they carry as topics) and the search seed's own hits. Every kind matches the
// search text in names, descriptions and tags, ignoring letter case; an empty text matches every hit.
// The six per-kind routes answer pages of 16 in the platform's paged form (the topics route one plain
// list), the all-kinds route the first hits of each kind. The seed holds more than 35 event hits for
// "design" (three pages), hits of every kind for "teamwork", texts with "C++", "R&D" and "#1",
// snippets with a picture, a YouTube, a Vimeo and an uploaded video, and an event whose date has no
// milliseconds. "lighthouse" fills every section of the all-kinds reply (more than three hits of
// each kind, more than eight topics), with snippets whose count or mark is left out, a marked one,
// and one whose text holds links of every scheme and a script. A few search texts have a whole
// all-kinds reply of their own (seed "all_replies"). Snippet hits of posts the snippets hold carry
// the learner's live mark and count, so a mark made on one screen shows on the next reply. A broken
// reply (a book hit without its name, an unknown video source) and an
// envelope without payload are the per-route body faults tests set.
class SearchArea : public Area {
public:
    SearchArea(Database &database, const PageRepeat &repeat)
        : m_database(database), m_repeat(repeat), m_listOrders(database)
    {
    }

    QString name() const override { return QStringLiteral("search"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    ServerReply page(const ServerRequest &request, const QString &kind) const;
    ServerReply topics(const ServerRequest &request) const;
    ServerReply all(const ServerRequest &request) const;
    // The hits of the kind that match the request's search text, from `offset`, at most `limit`.
    QJsonArray hits(const QString &kind, const QString &search, qint64 limit, const QString &origin,
                    std::optional<qint64> userId) const;
    // A snippet hit of a post the snippets hold, with the learner's mark and the count as they stand
    // now (each only where the hit carries it, or, for the mark, once the learner has set it); any other
    // hit as it is.
    QJsonObject withLiveMarks(QJsonObject hit, std::optional<qint64> userId) const;

    Database &m_database;
    const PageRepeat &m_repeat;
    // The list's rows in their order, by selection, kept until the tables change: a page is a slice
    // of them and the count their number.
    ListRows::KeptOrders m_listOrders;
};
