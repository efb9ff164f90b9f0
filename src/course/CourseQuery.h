#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A page of the learner's courses in one status.
struct CourseQuery {
    QString status;
    std::optional<QString> search;
    qint64 page = 0;
    qint64 pageSize = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("status", &CourseQuery::status),
                          JSONField("search", &CourseQuery::search), JSONField("page", &CourseQuery::page),
                          JSONField("pageSize", &CourseQuery::pageSize)};
    }
};
