#include "assign/AssignScreens.h"

ScreenOpen AssignScreens::openCourse(int courseId, const QString &imageUrl, const QString &courseName)
{
    return {ScreenKind::assignCourseMain,
            {{Name::courseId, courseId}, {Name::imageUrl, imageUrl}, {Name::courseName, courseName}}};
}

ScreenOpen AssignScreens::openEvent(int eventId)
{
    return {ScreenKind::assignEventMain, {{Name::eventID, eventId}}};
}

ScreenOpen AssignScreens::openSnippet(int snippetId)
{
    return {ScreenKind::assignSnippetMain, {{Name::snippetID, snippetId}}};
}
