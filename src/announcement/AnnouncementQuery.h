#pragma once

#include "kit/JSONCoding.h"

// A page of announcements.
struct AnnouncementQuery {
    qint64 page = 0;

    static constexpr auto jsonFields() { return std::tuple{JSONField("page", &AnnouncementQuery::page)}; }
};
