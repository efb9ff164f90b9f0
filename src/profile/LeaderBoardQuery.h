#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// A page of a leaderboard.
struct LeaderBoardQuery {
    // From 1.
    qint64 page = 1;
    // "month", "lastmonth", "quarter", "year" or "lifetime".
    QString timeline;
    qint64 pageSize = 20;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("page", &LeaderBoardQuery::page),
                          JSONField("timeline", &LeaderBoardQuery::timeline),
                          JSONField("pageSize", &LeaderBoardQuery::pageSize)};
    }
};
