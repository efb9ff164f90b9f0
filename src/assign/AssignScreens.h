#pragma once

#include "shell/ScreenRegistry.h"

#include <QLatin1String>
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

} // namespace AssignScreens
