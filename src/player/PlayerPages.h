#pragma once

#include "course/Secondary.h"
#include "shell/ScreenRegistry.h"

// The course player's pages that this area builds itself.
namespace PlayerPages {

// The arguments of the `session` kind: the current item as "secondary" (a Secondary).
ScreenArguments sessionPageArguments();
// Registers the session page (SessionPage.qml) as the `session` kind.
void registerSessionPage(ScreenRegistry &registry);

// Registers the player as the host opens it from arguments (PlayerScreen.qml) as the `container` kind.
void registerPlayer(ScreenRegistry &registry);

// The arguments the `container` kind takes: the unit and course details, the indices and flags the
// opener places the player with, and the feedback state it may lend. Each may be left out.
ScreenArguments playerArguments();

// A session item for previews: online (its location named "Online") or in a classroom (a venue with
// an HTML address), with two instructors.
Secondary sampleSessionItem(bool online);

} // namespace PlayerPages
