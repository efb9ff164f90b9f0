#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// A report of a snippet.
struct PostReportQuery {
    QString type;
    QString comment;
    QString status;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("type", &PostReportQuery::type),
                          JSONField("comment", &PostReportQuery::comment),
                          JSONField("status", &PostReportQuery::status)};
    }
};
