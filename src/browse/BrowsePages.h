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

} // namespace BrowsePages
