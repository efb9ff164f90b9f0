#pragma once

#include <QStringList>

class ScreenRegistry;

// The test screens this area builds for the screen registry.
namespace TestScreens {

// The arguments the `testInterface` kind takes, as the player pushes it.
QStringList testInterfaceArguments();

// Registers the question screen (TestInterfaceView.qml) as the `testInterface` kind.
void registerTestInterface(ScreenRegistry &registry);

} // namespace TestScreens
