#pragma once

#include "shell/ScreenRegistry.h"

// The global search screen for the screen registry (its opener is SearchRoutes::openGlobalSearch): it
// takes the root's search view model, the host's report sender and the app's main view model, all lent
// by its presenter.
namespace SearchPages {

ScreenArguments globalSearchArguments();
void registerGlobalSearch(ScreenRegistry &registry);

} // namespace SearchPages
