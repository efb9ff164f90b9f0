#pragma once

#include "course/Course.h"
#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the learner's courses in one status. Its names go out as written ("pageSize").
struct CourseQuery {
    CourseStatus status = CourseStatus::all;
    std::optional<QString> search;
    qint64 page = 0;
    qint64 pageSize = 16;

    // Page size 16; an empty search text sends no search (a text of spaces is sent).
    static CourseQuery make(CourseStatus status, const QString &searchText, qint64 page)
    {
        return CourseQuery{status, searchText.isEmpty() ? std::nullopt : std::optional<QString>(searchText),
                           page, 16};
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("status", &CourseQuery::status),
                          JSONField("search", &CourseQuery::search), JSONField("page", &CourseQuery::page),
                          JSONField("pageSize", &CourseQuery::pageSize)};
    }
};
