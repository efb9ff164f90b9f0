#pragma once

#include "shell/ScreenRegistry.h"
#include "todo/TodoData.h"
#include "todo/TodoDetailsData.h"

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

// The names of the edit entry kinds' argument (`todoEidtActivity`, `todoEidtCourse`).
namespace EditName {
inline constexpr QLatin1String idForTodoCourse("idForTodoCourse");
} // namespace EditName

// The names of the to-do forms' arguments (`addActivity`, `addCourse`).
namespace FormName {
inline constexpr QLatin1String todoActivityDetail("todoActivityDetail");
inline constexpr QLatin1String selectedActivity("selectedActivity");
inline constexpr QLatin1String fromEditActivity("fromEditActivity");
inline constexpr QLatin1String fromHomeEditActivity("fromHomeEditActivity");
inline constexpr QLatin1String selectedCourse("selectedCourse");
inline constexpr QLatin1String fromEditCourse("fromEditCourse");
inline constexpr QLatin1String showPopUp("showPopUp");
} // namespace FormName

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
// The host's edit sheets: the to-do known by its id alone, loaded, then its form.
ScreenOpen openEditActivity(qint64 idForTodoCourse);
ScreenOpen openEditCourse(qint64 idForTodoCourse);
// The activity form: new (no details), edited from its detail page (`todoActivityDetail`, with
// `fromEditActivity`), or edited from a card's sheet (`selectedActivity`, with `fromHomeEditActivity`).
// The form's view models are lent by whoever opens it, never arguments.
ScreenOpen openAddActivity(const std::optional<TodoDetailsData> &todoActivityDetail,
                           const std::optional<TodoDetailsData> &selectedActivity, bool fromEditActivity,
                           bool fromHomeEditActivity, bool showPopUp);
// The course form: new, or edited (`fromEditCourse`) with the loaded details, whose `courseId` the
// edit sends.
ScreenOpen openAddCourse(const std::optional<TodoDetailsData> &selectedCourse, bool fromEditCourse,
                         bool showPopUp);

// The to-do screen's add menu (`todoPopUpButton`), open or closed; the forms' view models are lent.
ScreenOpen openPopUpButton(bool showPopUp);

} // namespace TodoRoutes
