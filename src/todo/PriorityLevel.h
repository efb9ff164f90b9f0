#pragma once

#include <QString>

#include <array>
#include <optional>

// The priority levels of to-dos: the one table of the app. A level's id is the priority number the
// server sends and receives (0 low, 1 medium, 2 high); the filter sheet, the to-do forms and the assign
// forms all read it here.
enum class PriorityLevel { High, Medium, Low };

namespace PriorityLevels {

// High, Medium, Low.
constexpr std::array<PriorityLevel, 3> allCases{PriorityLevel::High, PriorityLevel::Medium,
                                                PriorityLevel::Low};

// "High", "Medium", "Low": also the catalogue keys of the titles.
QString rawValue(PriorityLevel level);
// 2 minus the level's place in allCases.
int id(PriorityLevel level);
// The raw value in the learner's language.
QString title(PriorityLevel level);
// Exactly one of the three raw values, letter case included; anything else is none.
std::optional<PriorityLevel> fromRawValue(const QString &rawValue);

} // namespace PriorityLevels

// The priority number of a raw value as the to-do forms pick it; any other text, the empty one
// included, is 0 (low).
int FindPriorityValue(const QString &priority);
