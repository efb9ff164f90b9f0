#pragma once

#include "auth/Perm.h"

#include <QList>
#include <QPair>

// The ten gates of the permission list by name, in the order that Permission declares them.
inline const QList<QPair<const char *, bool (*)()>> &permissionGates()
{
    static const QList<QPair<const char *, bool (*)()>> all{
        {"allowSelfEnroll", &Permission::allowSelfEnroll},
        {"allowAddSnippet", &Permission::allowAddSnippet},
        {"allowEditProfile", &Permission::allowEditProfile},
        {"allowBrowseCourses", &Permission::allowBrowseCourses},
        {"allowPreviewCourse", &Permission::allowPreviewCourse},
        {"allowViewProfile", &Permission::allowViewProfile},
        {"allowBrowseEvents", &Permission::allowBrowseEvents},
        {"allowViewSnippet", &Permission::allowViewSnippet},
        {"allowViewBooks", &Permission::allowViewBooks},
        {"allowViewLearningPaths", &Permission::allowViewLearningPaths},
    };
    return all;
}
