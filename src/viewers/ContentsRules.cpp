#include "viewers/ContentsRules.h"

#include <algorithm>

std::optional<Secondary> ContentsRules::validSecondary(const CourseDetail &courseDetail,
                                                       const std::optional<Secondary> &current)
{
    if (!current)
        return std::nullopt;
    const qint64 id = current->structureSecondaryId;
    for (const Primary &unit : courseDetail.structurePrimaryList) {
        if (!unit.secondary || unit.secondary->isEmpty())
            continue;
        for (const Secondary &item : *unit.secondary)
            if (item.structureSecondaryId == id)
                return item;
    }
    return std::nullopt;
}

bool ContentsRules::isOpen(const std::optional<Secondary> &validSecondary)
{
    if (!validSecondary || !validSecondary->content)
        return false;
    const SecondaryContent &content = *validSecondary->content;
    return content.isOpen.value_or(false) || content.isCompleted;
}

bool ContentsRules::showsMaterials(const CourseDetail &courseDetail, const std::optional<Secondary> &current,
                                   bool isFromILT)
{
    if (isFromILT)
        return true;
    std::optional<Secondary> held = validSecondary(courseDetail, current);
    if (!held && current) {
        const bool itemsMissing =
            std::any_of(courseDetail.structurePrimaryList.cbegin(), courseDetail.structurePrimaryList.cend(),
                        [](const Primary &unit) { return !unit.secondary.has_value(); });
        if (itemsMissing)
            held = current;
    }
    return isOpen(held);
}

QString ContentsRules::heading(const std::optional<Secondary> &current)
{
    return current && current->content ? current->content->name : QString();
}
