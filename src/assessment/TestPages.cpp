#include "assessment/TestPages.h"

#include "shell/ScreenRegistry.h"

#include <QUrl>

QStringList TestPages::testIntroArguments()
{
    return {QStringLiteral("containerViewModel"), QStringLiteral("secondary"), QStringLiteral("isFromILT")};
}

void TestPages::registerTestIntro(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::testIntro, QUrl(QStringLiteral("qrc:/Velmora/TestIntroView.qml")),
                          testIntroArguments());
}

QStringList TestPages::testInterfaceArguments()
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

void TestPages::registerTestInterface(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::testInterface,
                          QUrl(QStringLiteral("qrc:/Velmora/TestInterfaceView.qml")),
                          testInterfaceArguments());
}
