#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// How far a learner has watched a video; positions as the course services write them.
struct SeekVideoQuery {
    QString max_watched_time;
    QString recent_watched_time;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("max_watched_time", &SeekVideoQuery::max_watched_time),
                          JSONField("recent_watched_time", &SeekVideoQuery::recent_watched_time)};
    }
};
