#pragma once

#include "shell/ScreenRegistry.h"

// The viewers' screens that other areas reach through the screen registry.
namespace ViewerPages {

// Registers the video material page (VideoWrapper.qml) as the `videoWrapper` kind.
void registerVideoPage(ScreenRegistry &registry);

// The arguments the `videoWrapper` kind takes: the material (a Material), the view models the opener
// lends, the addresses and the flags; each may be left out.
ScreenArguments videoPageArguments();

} // namespace ViewerPages
