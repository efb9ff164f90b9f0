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

QList<AssignScreens::Sheet> AssignScreens::sheetsAsked(bool isSnippet, bool isEvent, bool isCourse)
{
    QList<Sheet> sheets;
    if (isSnippet)
        sheets.append(Sheet::snippet);
    if (isEvent)
        sheets.append(Sheet::event);
    if (isCourse)
        sheets.append(Sheet::course);
    return sheets;
}

ScreenOpen AssignScreens::openSheet(Sheet sheet, int id, const QString &imageUrl, const QString &courseName)
{
    switch (sheet) {
    case Sheet::snippet:
        return openSnippet(id);
    case Sheet::event:
        return openEvent(id);
    case Sheet::course:
        break;
    }
    return openCourse(id, imageUrl, courseName);
}
