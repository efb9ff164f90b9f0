#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the learning-path browser.
struct BrowseLearningPathQuery {
    std::optional<QString> search;
    qint64 page = 0;
    qint64 pageSize = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("search", &BrowseLearningPathQuery::search),
                          JSONField("page", &BrowseLearningPathQuery::page),
                          JSONField("pageSize", &BrowseLearningPathQuery::pageSize)};
    }
};
