#pragma once

#include "course/Course.h"
#include "shell/ScreenRegistry.h"

// The course screens this area builds for the screen registry.
namespace CoursePages {

// The arguments of the `selfPacedMain` kind: the course ("selfPacedCourse", a Course), and what the
// feedback flow and the host may lend it.
ScreenArguments selfPacedArguments();

// Registers the self-paced course entry (SelfPacedMainView.qml) as the `selfPacedMain` kind, the
// course destination of pushes and links. A refused open shows the deleted-course page.
void registerEntry(ScreenRegistry &registry);

// Opens the course entry on `course`.
ScreenOpen openSelfPaced(const Course &course);
// The same, telling the entry whether the course was reached from the feedback flow.
ScreenOpen openSelfPaced(const Course &course, bool isFromFeedBack);

} // namespace CoursePages
