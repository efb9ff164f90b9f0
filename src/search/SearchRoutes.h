#pragma once

#include "shell/ScreenRegistry.h"

// The global search screen's opener: an open of the registry out, below every area, so the Home tab
// (and later the other screens that present it) opens it through one place. The screen takes the
// root's search view model ("globalSearchViewModel") and the host's review view model
// ("snippetReviewViewModel") lent from its presenter, never as arguments.
namespace SearchRoutes {

ScreenOpen openGlobalSearch();

} // namespace SearchRoutes
