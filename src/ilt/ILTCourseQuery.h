#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the instructor-led course browser; its names go out as written ("pageSize").
struct ILTCourseQuery {
    std::optional<QString> search;
    qint64 page = 0;
    qint64 pageSize = 10;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("search", &ILTCourseQuery::search),
                          JSONField("page", &ILTCourseQuery::page),
                          JSONField("pageSize", &ILTCourseQuery::pageSize)};
    }
};
