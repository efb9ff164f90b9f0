#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// A page of the global search, of all kinds or of one, sent as the URL items "search" and "page": the
// text exactly as typed (not trimmed, also when empty) and the 1-based page; no page size.
struct GlobalSearchQuery {
    QString search;
    qint64 page = 1;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("search", &GlobalSearchQuery::search),
                          JSONField("page", &GlobalSearchQuery::page)};
    }
};
