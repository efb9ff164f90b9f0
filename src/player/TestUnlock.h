#pragma once

#include "course/CourseDetail.h"
#include "course/Secondary.h"

#include <optional>

// Whether a test item may be started: the player's test control and the test intro decide it alike.
namespace TestUnlock {

// The course structure's copy of `current`: the first item with its id in the first unit (in order,
// skipping units without items) that holds one.
std::optional<Secondary> validSecondary(const std::optional<Secondary> &current,
                                        const CourseDetail &courseDetail);
// Unlocked when that copy's test is open or completed, or the test is an instructor-led course's.
bool isUnlocked(const std::optional<Secondary> &validSecondary, bool isFromILT);

} // namespace TestUnlock
