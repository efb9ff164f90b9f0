#pragma once

#include "course/Instructor.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// Where a session takes place: a venue, or "Online".
struct Location {
    qint64 id = 0;
    QString location;
    std::optional<QString> address;
    qint64 order = 0;
    QString status;

    bool operator==(const Location &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Location::id), JSONField("location", &Location::location),
                          JSONField("address", &Location::address), JSONField("order", &Location::order),
                          JSONField("status", &Location::status)};
    }
};
VELMORA_JSON_CODING_DECLARED(Location);

// One dated class or webinar of a course: an item of the course detail's session list and the payload
// of a session learn item. Its date and "HH:mm" times are one UTC instant each.
struct SecondarySession {
    QString name;
    std::optional<bool> isCompleted;
    std::optional<bool> isOpen;
    std::optional<QString> type;
    QString date;
    QString startTime;
    QString endTime;
    std::optional<QString> description;
    std::optional<QString> url;
    Location location;
    QList<Instructor> instructors;
    std::optional<bool> active;

    // Made in code, a session is not open unless said; a decoded one has what the reply holds.
    static SecondarySession
    make(QString name, QString date, QString startTime, QString endTime, Location location,
         QList<Instructor> instructors, std::optional<bool> isCompleted = std::nullopt, bool isOpen = false,
         std::optional<QString> type = std::nullopt, std::optional<QString> description = std::nullopt,
         std::optional<QString> url = std::nullopt, std::optional<bool> active = std::nullopt);

    // The day and times in local time; `schedule` is "day, from - to", separators kept around an
    // empty piece.
    QString onDate() const;
    QString fromTime() const;
    QString toTime() const;
    QString schedule() const;
    // "Online" for an online session, else the venue's address (or the empty text).
    QString address() const;
    QString sessionType() const { return location.location; }
    // A new identity on every read; no part of equality.
    QUuid id() const { return QUuid::createUuid(); }

    bool operator==(const SecondarySession &) const = default;
    static constexpr auto jsonFields()
    {
        using S = SecondarySession;
        return std::tuple{JSONField("name", &S::name),
                          JSONField("isCompleted", &S::isCompleted),
                          JSONField("isOpen", &S::isOpen),
                          JSONField("type", &S::type),
                          JSONField("date", &S::date),
                          JSONField("startTime", &S::startTime),
                          JSONField("endTime", &S::endTime),
                          JSONField("description", &S::description),
                          JSONField("url", &S::url),
                          JSONField("location", &S::location),
                          JSONField("instructors", &S::instructors),
                          JSONField("active", &S::active)};
    }
};
VELMORA_JSON_CODING_DECLARED(SecondarySession);

// One session of an instructor-led batch, as the course detail summarises it before enrolment.
struct ILTSession {
    QString name;
    QString date;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<QString> description;
    std::optional<QString> url;
    std::optional<QString> location;
    std::optional<QList<Instructor>> instructors;
    std::optional<bool> active;

    QString onDate() const;
    QString fromTime() const;
    QString toTime() const;
    QUuid id() const { return QUuid::createUuid(); }

    bool operator==(const ILTSession &) const = default;
    static constexpr auto jsonFields()
    {
        using S = ILTSession;
        return std::tuple{JSONField("name", &S::name),
                          JSONField("date", &S::date),
                          JSONField("startTime", &S::startTime),
                          JSONField("endTime", &S::endTime),
                          JSONField("description", &S::description),
                          JSONField("url", &S::url),
                          JSONField("location", &S::location),
                          JSONField("instructors", &S::instructors),
                          JSONField("active", &S::active)};
    }
};
VELMORA_JSON_CODING_DECLARED(ILTSession);
