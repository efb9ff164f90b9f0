#pragma once

#include "shell/ScreenRegistry.h"

// The global search screen for the screen registry (its opener is SearchRoutes::openGlobalSearch): it
// takes the root's search view model, the host's report sender, the app's main view model and the
// app-wide learning-path view model (a path opened from a result shows it), all lent by its presenter.
namespace SearchPages {

ScreenArguments globalSearchArguments();
void registerGlobalSearch(ScreenRegistry &registry);

} // namespace SearchPages
