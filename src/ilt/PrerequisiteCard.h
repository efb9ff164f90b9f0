#pragma once

#include "course/CourseDetail.h"

#include <QVariantMap>

// What a prerequisite card shows of one prerequisite course: "prerequisiteName", "prerequisiteImage"
// (the picture's address) and "isMandatory".
namespace PrerequisiteCard {

QVariantMap fields(const Prerequisite &prerequisite);

} // namespace PrerequisiteCard
