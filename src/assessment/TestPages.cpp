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
