#include "assessment/TestScreens.h"

#include "shell/ScreenRegistry.h"

#include <QUrl>

QStringList TestScreens::testInterfaceArguments()
{
    return {QStringLiteral("questionSets"),
            QStringLiteral("secondary"),
            QStringLiteral("secondaryId"),
            QStringLiteral("timeRemaning"),
            QStringLiteral("courseCompletion"),
            QStringLiteral("observeChange"),
            QStringLiteral("navigate"),
            QStringLiteral("vm"),
            QStringLiteral("containerViewModel"),
            QStringLiteral("testVM"),
            QStringLiteral("docVM"),
            QStringLiteral("feedBackViewModel")};
}

void TestScreens::registerTestInterface(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::testInterface,
                          QUrl(QStringLiteral("qrc:/Velmora/TestInterfaceView.qml")),
                          testInterfaceArguments());
}
