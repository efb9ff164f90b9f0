#pragma once

#include "base/User.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// The categories of the Browse tab, in their order. Each one's raw value is its identity and the
// catalogue key of its title; values compare and hash as their raw values do (one raw value a case).
enum class BrowseCourseCategory { courses, instructorLedCourses, snippets, events, learningPath, book };

inline QString rawName(BrowseCourseCategory category)
{
    switch (category) {
    case BrowseCourseCategory::courses:
        return QStringLiteral("courses");
    case BrowseCourseCategory::instructorLedCourses:
        return QStringLiteral("instructorLedCourses");
    case BrowseCourseCategory::snippets:
        return QStringLiteral("snippets");
    case BrowseCourseCategory::events:
        return QStringLiteral("events");
    case BrowseCourseCategory::learningPath:
        return QStringLiteral("learningPath");
    case BrowseCourseCategory::book:
        return QStringLiteral("book");
    }
    return {};
}

// The strip's element (Categorizable): the raw value as the id, the title looked up by it on every read
// (so it follows the language; a key missing from the catalogue reads as the raw value), and every case
// in the strip's order. Whether the learner may see a category is shouldShow() below.
inline QString id(BrowseCourseCategory category)
{
    return rawName(category);
}

inline QString title(BrowseCourseCategory category)
{
    return qtTrId(rawName(category).toUtf8().constData());
}

inline QList<BrowseCourseCategory> allCases(BrowseCourseCategory)
{
    return {BrowseCourseCategory::courses,      BrowseCourseCategory::instructorLedCourses,
            BrowseCourseCategory::snippets,     BrowseCourseCategory::events,
            BrowseCourseCategory::learningPath, BrowseCourseCategory::book};
}

// Exactly one of the six raw values (case-sensitive, whole); any other text is no category.
inline std::optional<BrowseCourseCategory> browseCourseCategoryFromRaw(const QString &rawValue)
{
    for (const BrowseCourseCategory category : allCases(BrowseCourseCategory::courses)) {
        if (rawName(category) == rawValue)
            return category;
    }
    return std::nullopt;
}

// The permission that lets the learner browse `category`.
inline QString permissionName(BrowseCourseCategory category)
{
    switch (category) {
    case BrowseCourseCategory::courses:
        return QStringLiteral("browse_courses_all");
    case BrowseCourseCategory::instructorLedCourses:
        return QStringLiteral("view_trainings");
    case BrowseCourseCategory::snippets:
        return QStringLiteral("view_snippets");
    case BrowseCourseCategory::events:
        return QStringLiteral("browse_events");
    case BrowseCourseCategory::learningPath:
        return QStringLiteral("browse_learning_paths");
    case BrowseCourseCategory::book:
        return QStringLiteral("browse_books");
    }
    return {};
}

// The one permission rule of the Browse categories, by the current permission list `permissions`:
// courses are offered unless a list refuses them; the other lists only when a list grants them (whole
// names, exact).
inline bool shouldShow(BrowseCourseCategory category, const std::optional<QStringList> &permissions)
{
    return Permission::names(permissions, permissionName(category),
                             category == BrowseCourseCategory::courses);
}

// The same from what is stored now (Permission::currentList(), read at every call): the strip element's
// own answer, in place of the Categorizable default.
inline bool shouldShow(BrowseCourseCategory category)
{
    return shouldShow(category, Permission::currentList());
}
