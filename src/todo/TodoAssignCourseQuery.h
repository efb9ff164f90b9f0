#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// A course assigned as a to-do to other learners.
struct TodoAssignCourseQuery {
    std::optional<qint64> course_id;
    std::optional<QString> due_date;
    std::optional<bool> is_mandatory;
    std::optional<bool> is_deadline_mandatory;
    std::optional<QString> type;
    std::optional<QList<qint64>> assign_to;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("course_id", &TodoAssignCourseQuery::course_id),
                          JSONField("due_date", &TodoAssignCourseQuery::due_date),
                          JSONField("is_mandatory", &TodoAssignCourseQuery::is_mandatory),
                          JSONField("is_deadline_mandatory", &TodoAssignCourseQuery::is_deadline_mandatory),
                          JSONField("type", &TodoAssignCourseQuery::type),
                          JSONField("assign_to", &TodoAssignCourseQuery::assign_to)};
    }
};
