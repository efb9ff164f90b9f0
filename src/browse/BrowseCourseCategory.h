#pragma once

#include <QString>

// The categories of the Browse tab, in their order. The browse screens add their titles.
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
