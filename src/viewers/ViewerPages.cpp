#include "viewers/ViewerPages.h"

#include "shell/ScreenRegistry.h"

#include <QUrl>

QStringList ViewerPages::videoPageArguments()
{
    return {QStringLiteral("material"),
            QStringLiteral("viewModel"),
            QStringLiteral("vm"),
            QStringLiteral("timeTrackerManager"),
            QStringLiteral("vimeoUrl"),
            QStringLiteral("closeNavigation"),
            QStringLiteral("isControllEnabled"),
            QStringLiteral("isScrubbingDisabled"),
            QStringLiteral("webViewUrl"),
            QStringLiteral("isBookVideoPlayer"),
            QStringLiteral("isFromTodoActivity")};
}

void ViewerPages::registerVideoPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::videoWrapper, QUrl(QStringLiteral("qrc:/Velmora/VideoWrapper.qml")),
                          videoPageArguments());
}
