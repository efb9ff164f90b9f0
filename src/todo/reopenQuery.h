#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// Reopening a completed to-do or learning-path item.
struct reopenQuery {
    // "yyyy-MM-dd", written by the caller.
    QString due_date;
    std::optional<QString> reopen_comment;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("due_date", &reopenQuery::due_date),
                          JSONField("reopen_comment", &reopenQuery::reopen_comment)};
    }
};
