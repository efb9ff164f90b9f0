#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// An instructor of a course or of a session.
struct Instructor {
    qint64 id = 0;
    QString name;
    std::optional<QString> image;
    std::optional<QString> description;

    bool operator==(const Instructor &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Instructor::id), JSONField("name", &Instructor::name),
                          JSONField("image", &Instructor::image),
                          JSONField("description", &Instructor::description)};
    }
};
VELMORA_JSON_CODING_DECLARED(Instructor);

// One job title of a profile; the dates are the server's text, unread.
struct JobTitle {
    qint64 id = 0;
    QString name;
    std::optional<QString> startDate;
    std::optional<QString> endDate;

    // id 1, "Job title name", 2020-07-20 to 2021-07-21. Changeable, like the profile's placeholders.
    static JobTitle &sample();

    bool operator==(const JobTitle &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &JobTitle::id), JSONField("name", &JobTitle::name),
                          JSONField("startDate", &JobTitle::startDate),
                          JSONField("endDate", &JobTitle::endDate)};
    }
};
