#pragma once

#include "kit/JSONCoding.h"

// A page of the learning journal.
struct JournalQuery {
    qint64 page = 0;

    static constexpr auto jsonFields() { return std::tuple{JSONField("page", &JournalQuery::page)}; }
};
