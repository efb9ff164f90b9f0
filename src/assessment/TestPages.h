#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class TestViewModel;
struct Secondary;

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

// The test pages' typed openers, offered to the screens: each gives the arguments of its kind.
class TestScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TestScreens(QObject *parent = nullptr) : QObject(parent) {}

    // AssessmentRoutes::openTestIntro's arguments; `secondary` is a Secondary, else the registry refuses the
    // open.
    Q_INVOKABLE static QVariantMap testIntro(QObject *player, const QVariant &secondary,
                                             bool isFromILT = false);
    // AssessmentRoutes::openTestInterface's arguments.
    Q_INVOKABLE static QVariantMap testInterface(TestViewModel *testVM, QObject *player,
                                                 const QVariant &secondary, double secondaryId,
                                                 double timeRemaning, QObject *docVM,
                                                 QObject *feedBackViewModel);
};
