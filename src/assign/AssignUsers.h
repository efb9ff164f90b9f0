#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// A user or group a course, event or snippet can be assigned to as a to-do. Equal only when all six
// fields are.
struct AssignUsers {
    qint64 id = 0;
    QString fullName;
    QString email;
    QList<qint64> group;
    std::optional<bool> isGroup;
    std::optional<bool> canEnroll;

    bool operator==(const AssignUsers &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("id", &AssignUsers::id),           JSONField("fullName", &AssignUsers::fullName),
            JSONField("email", &AssignUsers::email),     JSONField("group", &AssignUsers::group),
            JSONField("isGroup", &AssignUsers::isGroup), JSONField("canEnroll", &AssignUsers::canEnroll)};
    }
};
