#pragma once

#include <QStringList>

class ScreenRegistry;

// The course player's test pages that this area builds.
namespace TestPages {

// Registers the test intro (TestIntroView.qml) as the page of a test item (the `testIntro` kind).
void registerTestIntro(ScreenRegistry &registry);

// The arguments the test intro takes.
QStringList testIntroArguments();

} // namespace TestPages
