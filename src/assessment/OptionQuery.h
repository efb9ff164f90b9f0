#pragma once

#include "kit/JSONCoding.h"

// One chosen option of a question.
struct OptionQuery {
    qint64 id = 0;

    static constexpr auto jsonFields() { return std::tuple{JSONField("id", &OptionQuery::id)}; }
};
