#pragma once

#include <QStringList>

class ScreenRegistry;

// The viewers' screens that other areas reach through the screen registry.
namespace ViewerPages {

// Registers the video material page (VideoWrapper.qml) as the `videoWrapper` kind.
void registerVideoPage(ScreenRegistry &registry);

// The arguments the `videoWrapper` kind takes.
QStringList videoPageArguments();

} // namespace ViewerPages
