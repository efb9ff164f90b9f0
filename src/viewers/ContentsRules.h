#pragma once

#include "course/CourseDetail.h"
#include "course/Secondary.h"

#include <QString>

#include <optional>

// Whether the content item page shows its materials or the drip lock, and its heading. The open and
// completed marks are read from the player's course structure, which the player keeps current as
// items complete and open; of the player's current item only the id and the name count.
namespace ContentsRules {

// The current item as the course structure holds it: the first item with the current item's id in
// the first unit that has one. Units without items are skipped; absent without a current item or
// when no unit holds it.
std::optional<Secondary> validSecondary(const CourseDetail &courseDetail,
                                        const std::optional<Secondary> &current);

// Open when the item is present with content whose isOpen is true (absent counts as false) or
// whose isCompleted is true.
bool isOpen(const std::optional<Secondary> &validSecondary);

// The materials show for an open item, and for any item opened from an instructor-led course. The
// structure's copy decides; only when no unit holds the item while some unit's items were not sent
// (a course without dripping carries the items of the opened unit only) does the player's own copy
// of the item decide, whose open flag the player took from the unit's reply.
bool showsMaterials(const CourseDetail &courseDetail, const std::optional<Secondary> &current,
                    bool isFromILT);

// The name of the current item's content; empty without an item or content.
QString heading(const std::optional<Secondary> &current);

} // namespace ContentsRules
