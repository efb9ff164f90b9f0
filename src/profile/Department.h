#pragma once

#include "kit/JSONCoding.h"

#include <QHashFunctions>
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

    // A tag built in code: not selected, rating 0 (a decoded tag keeps what the reply says).
    static Department make(qint64 id, const QString &name, bool isSelected = false, qint64 rating = 0)
    {
        return Department{id, name, isSelected, rating};
    }

    // The placeholder tag (id 1, "Php", not selected, rating 0). It may be changed; the profile's
    // placeholder copies it the first time that is asked for.
    static Department &sample();

    bool operator==(const Department &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Department::id), JSONField("name", &Department::name),
                          JSONField("isSelected", &Department::isSelected),
                          JSONField("rating", &Department::rating)};
    }
};

// Over all four fields, an absent flag or rating hashing apart from a present one.
size_t qHash(const Department &department, size_t seed = 0) noexcept;
