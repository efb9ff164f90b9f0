#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// A page of the global search, of all kinds or of one.
struct GlobalSearchQuery {
    QString search;
    qint64 page = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("search", &GlobalSearchQuery::search),
                          JSONField("page", &GlobalSearchQuery::page)};
    }
};
