#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>
#include <QUrlQuery>

#include <optional>

// A misbehaviour the server shows for one route (or every route) while tests ask for it: a late
// reply, a forced status, a broken body, a dropped connection, an expired token, or replies held
// back until several requests have arrived or the requests have gone quiet.
struct Fault {
    enum class Body { normal, empty, malformed, html, custom };

    int id = 0;
    // A route name, or "*" for every route.
    QString route;
    // Only requests with this query item ("name=value"; the name also matches a bracketed part of an
    // item's name, so "type=todo_course" matches "filters[type][0]=todo_course"); empty: every one.
    QString query;
    int delayMs = 0;
    // The handler does not run; the reply has this status and a failure envelope (or the body).
    std::optional<int> status;
    Body body = Body::normal;
    QByteArray customBody;
    QByteArray contentType;
    QString message;
    // The connection is closed without a reply.
    bool drop = false;
    // The bearer token of the request expires as it arrives.
    bool expireToken = false;
    // Replies wait until this many requests have arrived...
    int holdCount = 0;
    // ...or until no further request has arrived for this long.
    int holdQuietMs = 0;
    // How many requests it applies to; -1 until the faults are cleared.
    int times = -1;

    bool holds() const { return holdCount > 0 || holdQuietMs > 0; }
    bool matchesQuery(const QUrlQuery &requestQuery) const;

    // The control API's form: snake-case keys, unknown keys refused.
    static std::optional<Fault> fromJson(const QJsonObject &object, QString *error);
    QJsonObject toJson() const;
};

// The faults in force, matched in the order they were added. Safe to use from any thread.
class FaultSet {
public:
    int add(Fault fault);
    void clear();
    QList<Fault> faults() const;
    // The first fault for the route (and the request's query), with one of its uses taken; nothing
    // when none applies.
    std::optional<Fault> take(const QString &routeName, const QUrlQuery &query = QUrlQuery());

private:
    mutable QMutex m_lock;
    QList<Fault> m_faults;
    int m_nextId = 1;
};
