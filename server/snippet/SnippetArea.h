#pragma once

#include "server/app/Area.h"
#include "server/app/ListRows.h"
#include "server/app/PageRepeat.h"
#include "server/kit/Exchange.h"

#include <QJsonObject>

#include <functional>

class Database;

// Learning snippets: the posts learners share, and their reports to the platform. The Browse list
// pages sixteen a page, searched in the text and filtered by poster ("filters[created_by][i]") and
// topic name ("filters[tags][i]"); each snippet carries the learner's own helpful mark (true, false,
// or, for some seeded posts, left out as older servers did), the count of marks and "can". The seed
// has a video of every source, pictures, one post whose media source no client knows, one deleted
// (404 on its details) and one withdrawn (400). Posting needs "create_snippets" (403 otherwise), as
// a form or multipart with at most eight JPEG pictures (each with its order), topic names (a new name
// becomes a topic), the poster's own groups and teams and an https YouTube or Vimeo link (422
// otherwise). GET tags lists the topic names; the video-link summary gives the seeded links' titles and
// none for another link. Sharing a snippet as a to-do takes the form body and, as the
// client sends it, the same fields as query items.
class SnippetArea : public Area {
public:
    SnippetArea(Database &database, const PageRepeat &repeat)
        : m_database(database), m_repeat(repeat), m_listOrders(database)
    {
    }

    QString name() const override { return QStringLiteral("snippet"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;
    // The media host's port (0 while it is not listening): a video's file link under "/media-host/"
    // is written on that port.
    void setMediaHostPort(std::function<quint16()> port) { m_mediaHostPort = std::move(port); }

private:
    ServerReply addSnippet(const ServerRequest &request);
    // GET tags: every topic name, in the order they were made.
    ServerReply topics() const;
    // GET learning-snippets/video-url-summary: the title of a known video link; none for another.
    ServerReply videoSummary(const ServerRequest &request) const;
    ServerReply postReport(const ServerRequest &request);
    // A picture a learner posted with a snippet.
    ServerReply picture(const ServerRequest &request) const;
    ServerReply list(const ServerRequest &request) const;
    ServerReply details(const ServerRequest &request) const;
    ServerReply markHelpful(const ServerRequest &request);
    ServerReply share(const ServerRequest &request);
    // The snippet as the list and the details show it to `userId`; `detail` gives the details' keys.
    QJsonObject shown(qint64 id, qint64 userId, const QString &origin, bool detail) const;
    bool mayPost(qint64 userId) const;

    Database &m_database;
    const PageRepeat &m_repeat;
    // The list's rows in their order, by selection, kept until the tables change: a page is a slice
    // of them and the count their number.
    ListRows::KeptOrders m_listOrders;
    std::function<quint16()> m_mediaHostPort;
};
