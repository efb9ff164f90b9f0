#pragma once

#include "shell/ScreenRegistry.h"

// The course player's test pages that this area builds: the intro of a test item, and the question
// screen the player pushes for an attempt.
namespace TestPages {

// Registers the test intro (TestIntroView.qml) as the page of a test item (the `testIntro` kind).
void registerTestIntro(ScreenRegistry &registry);

// The arguments the test intro takes: the player, the item (a Secondary) and the instructor-led flag.
ScreenArguments testIntroArguments();
// Registers the question screen (TestInterfaceView.qml) as the `testInterface` kind.
void registerTestInterface(ScreenRegistry &registry);
// The arguments the `testInterface` kind takes, as the player pushes it.
ScreenArguments testInterfaceArguments();

} // namespace TestPages
