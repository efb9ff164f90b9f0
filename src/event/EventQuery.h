#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the event browser. `search` goes out whenever it is set, even as empty text.
struct EventQuery {
    qint64 page = 0;
    qint64 pageSize = 16;
    std::optional<QString> search;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("page", &EventQuery::page), JSONField("pageSize", &EventQuery::pageSize),
                          JSONField("search", &EventQuery::search)};
    }
};
