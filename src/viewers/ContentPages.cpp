#include "viewers/ContentPages.h"

#include "shell/ScreenRegistry.h"

#include <QUrl>

QStringList ContentPages::contentsArguments()
{
    return {QStringLiteral("vm"), QStringLiteral("secondary"), QStringLiteral("isFromILT"),
            QStringLiteral("showScrubbingAlert")};
}

void ContentPages::registerContentsPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::contents, QUrl(QStringLiteral("qrc:/Velmora/ContentsView.qml")),
                          contentsArguments());
}
