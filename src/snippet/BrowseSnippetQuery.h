#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the snippet browser.
struct BrowseSnippetQuery {
    qint64 page = 0;
    qint64 pageSize = 0;
    std::optional<QString> search;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("page", &BrowseSnippetQuery::page),
                          JSONField("pageSize", &BrowseSnippetQuery::pageSize),
                          JSONField("search", &BrowseSnippetQuery::search)};
    }
};
