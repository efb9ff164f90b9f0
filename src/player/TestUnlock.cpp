#include "player/TestUnlock.h"

std::optional<Secondary> TestUnlock::validSecondary(const std::optional<Secondary> &current,
                                                    const CourseDetail &courseDetail)
{
    if (!current)
        return std::nullopt;
    for (const Primary &unit : courseDetail.structurePrimaryList) {
        if (!unit.secondary)
            continue;
        for (const Secondary &item : *unit.secondary)
            if (item.structureSecondaryId == current->structureSecondaryId)
                return item;
    }
    return std::nullopt;
}

bool TestUnlock::isUnlocked(const std::optional<Secondary> &validSecondary, bool isFromILT)
{
    if (validSecondary && validSecondary->test) {
        if (validSecondary->test->isOpen.value_or(false) || validSecondary->test->isCompleted.value_or(false))
            return true;
    }
    return isFromILT;
}
