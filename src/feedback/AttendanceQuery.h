#pragma once

#include "kit/JSONCoding.h"

// The session of a course item the learner attends.
struct AttendanceQuery {
    qint64 structure_secondary_id = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("structure_secondary_id", &AttendanceQuery::structure_secondary_id)};
    }
};
