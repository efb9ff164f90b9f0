#pragma once

#include "course/Secondary.h"

#include <QStringList>

class ScreenRegistry;

// The course player's pages that this area builds itself.
namespace PlayerPages {

// Registers the session page (SessionPage.qml) as the `session` kind; it takes the current item as
// "secondary".
void registerSessionPage(ScreenRegistry &registry);

// Registers the player as the host opens it from arguments (PlayerScreen.qml) as the `container` kind.
void registerPlayer(ScreenRegistry &registry);

// The arguments the `container` kind takes.
QStringList playerArguments();

// A session item for previews: online (its location named "Online") or in a classroom (a venue with
// an HTML address), with two instructors.
Secondary sampleSessionItem(bool online);

} // namespace PlayerPages
