#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// The tabs of an enrolled learning path, in their order. The raw value of each is also the catalogue
// key of its title.
enum class LearningPathCatagories { learn, about, myAchievements };

constexpr auto jsonRawValues(LearningPathCatagories)
{
    using C = LearningPathCatagories;
    return std::array{JSONRawValue{C::learn, "learn"}, JSONRawValue{C::about, "about"},
                      JSONRawValue{C::myAchievements, "myAchievements"}};
}

// The tab strip's element (Categorizable): the title is looked up on every read, so it follows the
// language; the id is a fresh UUID on every read, as the strip's list asks of it; no tab ever shows an
// unread count (shouldShow keeps the strip's default).
QString title(LearningPathCatagories tab);
QUuid id(LearningPathCatagories tab);
QList<LearningPathCatagories> allCases(LearningPathCatagories);
// No tab of a learning path carries the unread count.
inline bool isUnreadCategory(LearningPathCatagories)
{
    return false;
}
// The tabs the enrolled page's strip shows: all three, completed path or not.
QList<LearningPathCatagories> LearningPathCompletedCatagories();
// Exact, case-sensitive match of a raw value.
std::optional<LearningPathCatagories> learningPathCatagoryFromRaw(const QString &rawValue);
// -1, 0 or 1: where `tab`'s content lies from the selected tab's, in page widths (0 for the selected
// one).
int offsetMultiplier(LearningPathCatagories tab, LearningPathCatagories selectedItem);
