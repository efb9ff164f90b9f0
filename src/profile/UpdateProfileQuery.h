#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

// The learner's editable profile details.
struct UpdateProfileQuery {
    // Empty when the learner left none; still sent.
    QString description;
    QList<qint64> expertiseTags;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("description", &UpdateProfileQuery::description),
                          JSONField("expertiseTags", &UpdateProfileQuery::expertiseTags)};
    }
};
