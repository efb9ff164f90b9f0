#pragma once

#include "course/CourseDetail.h"

// Course details for the tour and the screen tests of the course screens: a self-paced course of
// three units, before or after enrolment, available or not.
namespace CourseScreenSamples {

// `units` units of `itemsPerUnit` items each (the counts only; the items come with a unit).
CourseDetail detail(bool enrolled, bool available, int units = 3, int itemsPerUnit = 4);
// The names of detail() that the screens show as they come (its name, category, level, description,
// tags and units' names): the tour's steps name them as their server data.
QStringList shownNames(int units = 3);

} // namespace CourseScreenSamples
