#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The course the learner visited last, with the item and unit where they were, and the counts of
// their courses in progress and not yet started. No `id` means there is no such course.
struct LastCourse {
    std::optional<qint64> id;
    std::optional<qint64> lastVisitedStructureSecondaryId;
    std::optional<qint64> lastVisitedStructurePrimaryId;
    std::optional<QString> name;
    std::optional<QString> type;
    qint64 inProgress = 0;
    qint64 yetToStart = 0;
    std::optional<bool> isArchived;

    // A fixed record for previews and tours; never a starting value.
    static LastCourse sample();

    bool operator==(const LastCourse &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("id", &LastCourse::id),
            JSONField("lastVisitedStructureSecondaryId", &LastCourse::lastVisitedStructureSecondaryId),
            JSONField("lastVisitedStructurePrimaryId", &LastCourse::lastVisitedStructurePrimaryId),
            JSONField("name", &LastCourse::name),
            JSONField("type", &LastCourse::type),
            JSONField("inProgress", &LastCourse::inProgress),
            JSONField("yetToStart", &LastCourse::yetToStart),
            JSONField("isArchived", &LastCourse::isArchived)};
    }
};
