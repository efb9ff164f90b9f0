#pragma once

#include "kit/JSONCoding.h"

// Marks a snippet as helpful or not; sent with snake-case keys.
struct ReviewSnippetQuery {
    bool isLiked = false;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("isLiked", &ReviewSnippetQuery::isLiked)};
    }
};
