#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A course to-do to add or edit.
struct TodoAddCourseQuery {
    std::optional<qint64> course_id;
    std::optional<QString> due_date;
    std::optional<bool> is_mandatory;
    std::optional<QString> type;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("course_id", &TodoAddCourseQuery::course_id),
                          JSONField("due_date", &TodoAddCourseQuery::due_date),
                          JSONField("is_mandatory", &TodoAddCourseQuery::is_mandatory),
                          JSONField("type", &TodoAddCourseQuery::type)};
    }
};
