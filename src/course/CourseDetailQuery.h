#pragma once

#include "kit/JSONCoding.h"

// Which unit (primary) of a course to expand.
struct CourseDetailQuery {
    qint64 primary_id = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("primary_id", &CourseDetailQuery::primary_id)};
    }
};
