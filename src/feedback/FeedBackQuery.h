#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// Which part of a feedback form to load; the page is a word, not a number.
struct FeedBackQuery {
    QString page;

    static constexpr auto jsonFields() { return std::tuple{JSONField("page", &FeedBackQuery::page)}; }
};
