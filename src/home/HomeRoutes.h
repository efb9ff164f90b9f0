#pragma once

#include "shell/ScreenRegistry.h"

// The Home tab's opener: an open of the registry out, below every area, so the host opens its tab
// through it; HomePages registers the kind. The tab takes everything it needs lent from the host.
namespace HomeRoutes {

ScreenOpen openMain();

} // namespace HomeRoutes
