#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

// One person who assigned to-dos to the learner, as the filter sheet lists them.
struct AssignedBy {
    qint64 id = 0;
    QString name;
    QString email;

    bool operator==(const AssignedBy &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &AssignedBy::id), JSONField("name", &AssignedBy::name),
                          JSONField("email", &AssignedBy::email)};
    }
};

// Feeds id, name and email.
size_t qHash(const AssignedBy &assigner, size_t seed = 0);

// The to-do filter's assigner list; a reply without "assigned_by" does not decode.
struct FilterSearch {
    QList<AssignedBy> assignedBy;

    bool operator==(const FilterSearch &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("assignedBy", &FilterSearch::assignedBy)};
    }
};

// The assigner list's reply envelope as a record of its own; every field is required.
struct FilterSearchModal {
    bool success = false;
    QString message;
    FilterSearch result;

    bool operator==(const FilterSearchModal &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &FilterSearchModal::success),
                          JSONField("message", &FilterSearchModal::message),
                          JSONField("result", &FilterSearchModal::result)};
    }
};
