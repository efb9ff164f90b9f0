#pragma once

#include "server/app/Area.h"
#include "server/app/ListRows.h"
#include "server/kit/Exchange.h"

#include <QJsonObject>

#include <functional>

class Database;

// A topic page's five lists: the courses, events, snippets, learning paths and books that carry a tag,
// sixteen a page, filtered by category and level, by the mandatory switch and the online or offline
// kind, or by who posted. The seed names tags with a blank, a "/", a "%", a plus sign and Hindi
// letters, one tag with three pages of courses and of events, one ("fleet routing") with three pages of
// every kind whose rows spread over categories, levels, posters and event kinds, two whose summaries
// hold exactly two and three books, and one that carries nothing; the courses, events, snippets and
// books of their own areas follow under each of their tags (in any case).
//
// Each tag (every one the rows carry, and the seed's own "tags") has an id and a summary: the tag, its
// related tags (those carried beside it), its counts and the first rows of each kind; an unknown name is
// 404. The subscription route toggles the signed-in learner's subscription by the tag's id and says
// which it did ("Subscribed!", "Unsubscribed!"); an unknown id is 404.
class TopicArea : public Area {
public:
    explicit TopicArea(Database &database) : m_database(database), m_listOrders(database) {}

    QString name() const override { return QStringLiteral("topic"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;
    // The media host's port (0 while it is not listening): a snippet's file link under "/media-host/"
    // is written on that port.
    void setMediaHostPort(std::function<quint16()> port) { m_mediaHostPort = std::move(port); }

private:
    ServerReply list(const ServerRequest &request, const QString &kind) const;
    ServerReply landing(const ServerRequest &request) const;
    ServerReply subscription(const ServerRequest &request) const;
    // The rows of a kind that carry the tag, in the list's order.
    QJsonArray rowsOf(const QString &kind, const QString &tag, const QString &origin) const;

    Database &m_database;
    std::function<quint16()> m_mediaHostPort;
    // A list's places by topic and filters, in order, kept until the tables change: a page is a
    // slice of them and the count their number.
    ListRows::KeptOrders m_listOrders;
};
