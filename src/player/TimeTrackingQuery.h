#pragma once

#include "kit/JSONCoding.h"

// Learning time spent on one course item.
struct TimeTrackingQuery {
    qint64 course_structure_secondary_id = 0;
    qint64 duration = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("course_structure_secondary_id", &TimeTrackingQuery::course_structure_secondary_id),
            JSONField("duration", &TimeTrackingQuery::duration)};
    }
};
