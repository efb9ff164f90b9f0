#pragma once

#include "kit/JSONCoding.h"

#include <optional>

// The completion state to set on a to-do.
struct markAsCompleteTodoQuery {
    std::optional<bool> markAsDone;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("markAsDone", &markAsCompleteTodoQuery::markAsDone)};
    }
};
