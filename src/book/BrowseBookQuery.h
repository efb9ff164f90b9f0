#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the book catalogue, keys as written ("search", "page", "pageSize"). The list always sets
// `search`, so an empty search goes out as an empty item; an absent one is left out.
struct BrowseBookQuery {
    std::optional<QString> search;
    qint64 page = 1;
    qint64 pageSize = 10;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("search", &BrowseBookQuery::search),
                          JSONField("page", &BrowseBookQuery::page),
                          JSONField("pageSize", &BrowseBookQuery::pageSize)};
    }
};
