#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the snippet browser: `search` is left out only when it has no value; the list always sets
// it, an empty text included.
struct BrowseSnippetQuery {
    qint64 page = 1;
    qint64 pageSize = 16;
    std::optional<QString> search;

    static BrowseSnippetQuery make(std::optional<QString> search, qint64 page, qint64 pageSize = 16)
    {
        return BrowseSnippetQuery{page, pageSize, std::move(search)};
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("page", &BrowseSnippetQuery::page),
                          JSONField("pageSize", &BrowseSnippetQuery::pageSize),
                          JSONField("search", &BrowseSnippetQuery::search)};
    }
};
