#pragma once

#include "kit/JSONCoding.h"

// A visit or completion report of a course item; sent with snake-case keys.
struct SecondaryQuery {
    qint64 structureSecondaryId = 0;
    bool isCompleted = false;
    bool isCompletionConfirmed = false;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("structureSecondaryId", &SecondaryQuery::structureSecondaryId),
                          JSONField("isCompleted", &SecondaryQuery::isCompleted),
                          JSONField("isCompletionConfirmed", &SecondaryQuery::isCompletionConfirmed)};
    }
};
