#pragma once

#include "shell/ScreenRegistry.h"
#include "todo/TodoData.h"

#include <optional>

// The to-do screens' openers: records in, an open of the registry out. They sit below every area, so
// any area (and the host) opens a to-do's screen through them; TodoPages registers the kinds with the
// same argument names.
namespace TodoRoutes {

// The names of the `todoActivityDetailMain` kind's arguments.
namespace ActivityName {
inline constexpr QLatin1String activityId("todoActivityId");
inline constexpr QLatin1String activityData("todoActivityData");
inline constexpr QLatin1String showDetailView("showDetailView");
inline constexpr QLatin1String showPopUp("showPopUp");
inline constexpr QLatin1String fromLearningPath("fromLearningPath");
} // namespace ActivityName

// The names of the event and snippet to-do detail kinds' arguments (both take "showDetailView").
namespace DetailName {
inline constexpr QLatin1String eventTodo("todoData");
inline constexpr QLatin1String snippetTodo("todoSnippetDetail");
inline constexpr QLatin1String showDetailView("showDetailView");
} // namespace DetailName

// The to-do tab's screen: it takes everything from the host's environment, which the host lends.
ScreenOpen openMainScreen();
// An activity's detail for `activityId`, with the tapped row when there is one (a card); a push or
// a path item opens it by id alone.
ScreenOpen openActivityDetail(qint64 activityId, const std::optional<TodoData> &tapped = std::nullopt,
                              bool showDetailView = true, bool fromLearningPath = false);
// An event to-do's detail (`todoEventDetailMain`) on the tapped or pushed to-do.
ScreenOpen openEventDetail(const TodoData &todo);
// A snippet to-do's detail (`todoSnippetDetailMain`) on the tapped to-do.
ScreenOpen openSnippetDetail(const TodoData &todo);

} // namespace TodoRoutes
