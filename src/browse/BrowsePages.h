#pragma once

#include "shell/ScreenRegistry.h"

// The course catalogue's screens for the screen registry.
namespace BrowsePages {

// The arguments of `allCoursesSearch`: the course list it searches ("coursesViewModel"), the main view
// model whose flags it clears ("viewModel"), the host's option state ("hostState") and the option
// values a presenting screen hands down.
ScreenArguments allCoursesSearchArguments();

// Registers the course search screen (AllCoursesSearchView.qml) as `allCoursesSearch` and the to-do
// tab's search header (MyTodoSearchView.qml) as `myTodoSearch`.
void registerSearchScreens(ScreenRegistry &registry);

// The arguments of the Browse tab (`allCourses`): the root's course list ("coursesViewModel") and
// instructor-led list ("instructorLedCourseViewModel"), the main view model and the host's option
// state, which the lists' cards fill.
ScreenArguments browseTabArguments();

// Registers the Browse tab (BrowseSearchView.qml) as `allCourses`.
void registerTab(ScreenRegistry &registry);

} // namespace BrowsePages
