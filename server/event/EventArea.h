#pragma once

#include "server/app/Area.h"
#include "server/app/ListRows.h"
#include "server/app/PageRepeat.h"
#include "server/kit/Exchange.h"

#include <QJsonObject>

class Database;

// The organisation's events: the Browse list (searched by name, filtered by tag and by online or
// offline kind), each event's preview, and the learner's registration and un-registration, kept per
// learner. The seed's listing names one event twice, last on the first page and first on the second,
// as a list that moved under the learner does. Events show every registration state: open, closed
// (whose registration is refused in a 200 reply with success false), unavailable, already registered,
// and "register" sent as false, a number or a text the client does not know. A preview may be
// refused: 400 archived, 404 deleted, 422 not for this learner.
class EventArea : public Area {
public:
    EventArea(Database &database, const PageRepeat &repeat)
        : m_database(database), m_repeat(repeat), m_listOrders(database)
    {
    }

    QString name() const override { return QStringLiteral("event"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    ServerReply list(const ServerRequest &request) const;
    ServerReply preview(const ServerRequest &request) const;
    ServerReply registration(const ServerRequest &request, bool registering) const;
    // An event given to other learners as a to-do: the form body's description, users[] and priority.
    ServerReply assign(const ServerRequest &request) const;
    std::optional<QJsonObject> event(qint64 id) const;
    bool isRegistered(const QJsonObject &event, qint64 userId) const;
    QJsonObject can(const QJsonObject &event, bool registered) const;

    Database &m_database;
    const PageRepeat &m_repeat;
    // The list's rows in their order, by selection, kept until the tables change: a page is a slice
    // of them and the count their number.
    ListRows::KeptOrders m_listOrders;
};
