#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the book browser.
struct BrowseBookQuery {
    std::optional<QString> search;
    qint64 page = 0;
    qint64 pageSize = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("search", &BrowseBookQuery::search),
                          JSONField("page", &BrowseBookQuery::page),
                          JSONField("pageSize", &BrowseBookQuery::pageSize)};
    }
};
