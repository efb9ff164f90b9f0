#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A department or tag of the learner's organisation, as the profile and the chip inputs hold it.
// Equal only when all four fields are: a decoded tag (flags absent) is not equal to one built with
// `isSelected` false.
struct Department {
    qint64 id = 0;
    QString name;
    std::optional<bool> isSelected;
    std::optional<qint64> rating;

    bool operator==(const Department &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Department::id), JSONField("name", &Department::name),
                          JSONField("isSelected", &Department::isSelected),
                          JSONField("rating", &Department::rating)};
    }
};
