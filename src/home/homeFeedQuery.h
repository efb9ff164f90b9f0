#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the home feed.
struct homeFeedQuery {
    qint64 page = 0;
    std::optional<QString> orderBy;
    std::optional<QString> order;
    std::optional<QString> search;
    qint64 pageSize = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("page", &homeFeedQuery::page), JSONField("orderBy", &homeFeedQuery::orderBy),
            JSONField("order", &homeFeedQuery::order), JSONField("search", &homeFeedQuery::search),
            JSONField("pageSize", &homeFeedQuery::pageSize)};
    }
};
