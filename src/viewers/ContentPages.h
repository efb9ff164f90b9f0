#pragma once

#include "shell/ScreenRegistry.h"

struct Secondary;

// The course player's content page, as the player's `contents` kind.
namespace ContentPages {

// The arguments the kind takes: the player (`vm`), the item the page is built for (a Secondary), the
// instructor-led flag and the scrubbing flag the video pages raise.
ScreenArguments contentsArguments();

// Registers ContentsView.qml as the `contents` kind.
void registerContentsPage(ScreenRegistry &registry);

} // namespace ContentPages
