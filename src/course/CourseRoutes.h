#pragma once

#include "course/Course.h"
#include "shell/ScreenRegistry.h"

// The course screens' openers: records in, an open of the registry out. They sit below every area, so
// any area (and the host) opens the course entry through them; CoursePages registers the kind with the
// same argument names.
namespace CourseRoutes {

// The names of the `selfPacedMain` kind's arguments.
namespace SelfPacedName {
inline constexpr QLatin1String course("selfPacedCourse");
inline constexpr QLatin1String fromFeedBack("isFromFeedBack");
inline constexpr QLatin1String handsOverByKind("handsOverByKind");
} // namespace SelfPacedName

// Opens the course entry on `course`.
ScreenOpen openSelfPaced(const Course &course);
// The same, telling the entry whether the course was reached from the feedback flow.
ScreenOpen openSelfPaced(const Course &course, bool isFromFeedBack);
// Opens the course entry on a course known only by its id and name, whose kind the opener does not
// know (a search hit): once the course's detail says it is instructor-led, the entry shows the
// instructor-led entry in its place.
ScreenOpen openOfEitherKind(const Course &course);

} // namespace CourseRoutes
