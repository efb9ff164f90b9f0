#pragma once

#include "shell/ScreenRegistry.h"

#include <QLatin1String>
#include <QList>
#include <QString>

// The openers of the three assign sheets: the item's id (and, for a course, its picture and name) in,
// an open of the registry out. AssignPages registers the kinds with the same argument names; the
// owner's view model is lent as "assignTodoVm", never an argument.
namespace AssignScreens {

namespace Name {
inline constexpr QLatin1String courseId("courseId");
inline constexpr QLatin1String imageUrl("imageUrl");
inline constexpr QLatin1String courseName("courseName");
inline constexpr QLatin1String eventID("eventID");
inline constexpr QLatin1String snippetID("snippetID");
inline constexpr QLatin1String isdarkMode("isdarkMode");
inline constexpr QLatin1String assignTodoVm("assignTodoVm");
} // namespace Name

ScreenOpen openCourse(int courseId, const QString &imageUrl, const QString &courseName);
ScreenOpen openEvent(int eventId);
ScreenOpen openSnippet(int snippetId);

// The three sheets, in the order an owner shows them when an item asks for more than one.
enum class Sheet { snippet, event, course };
// The sheets an item's kind flags ask for, in that order.
QList<Sheet> sheetsAsked(bool isSnippet, bool isEvent, bool isCourse);
// The open of one sheet for the item: its id (and, for a course, its picture and name).
ScreenOpen openSheet(Sheet sheet, int id, const QString &imageUrl, const QString &courseName);

} // namespace AssignScreens
