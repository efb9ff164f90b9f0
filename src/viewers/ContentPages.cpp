#include "viewers/ContentPages.h"

#include "course/Secondary.h"

#include <QUrl>

ScreenArguments ContentPages::contentsArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(QStringLiteral("vm"), Need::optional),
            ScreenArgument::of<Secondary>(QStringLiteral("secondary")),
            ScreenArgument::of<bool>(QStringLiteral("isFromILT"), Need::optional),
            ScreenArgument::of<bool>(QStringLiteral("showScrubbingAlert"), Need::optional)};
}

void ContentPages::registerContentsPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::contents, QUrl(QStringLiteral("qrc:/Velmora/ContentsView.qml")),
                          contentsArguments());
}
