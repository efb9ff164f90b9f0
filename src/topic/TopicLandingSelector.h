#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The tabs of a topic page, in strip order: the summary of every kind, then one tab per kind. The raw
// value of each is also the catalogue key of its title. Values compare and hash as their raw values
// do (one raw value per case); a tab encodes as its raw value, one JSON text, and is never decoded.
enum class TopicLandingSelector { all, snippet, event, course, learningPath, book };

constexpr auto jsonRawValues(TopicLandingSelector)
{
    using T = TopicLandingSelector;
    return std::array{JSONRawValue{T::all, "all"},
                      JSONRawValue{T::snippet, "snippet"},
                      JSONRawValue{T::event, "event"},
                      JSONRawValue{T::course, "course"},
                      JSONRawValue{T::learningPath, "learningPath"},
                      JSONRawValue{T::book, "book"}};
}

// The tab strip's element (Categorizable): the title is looked up on every read, so it follows the
// language; the raw value is the id; every case in strip order; shouldShow keeps the strip's default.
QString title(TopicLandingSelector tab);
QString id(TopicLandingSelector tab);
QString rawValue(TopicLandingSelector tab);
QList<TopicLandingSelector> allCases(TopicLandingSelector);
// Exact, case-sensitive, whole match of a raw value; any other text is no tab.
std::optional<TopicLandingSelector> topicLandingSelectorFromRaw(const QString &rawValue);
