#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The search of the course picker of a course to-do.
struct TodoCourseQuery {
    std::optional<QString> search;

    static constexpr auto jsonFields() { return std::tuple{JSONField("search", &TodoCourseQuery::search)}; }
};
