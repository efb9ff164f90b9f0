#include "viewers/ViewerPages.h"

#include "course/Material.h"

#include <QUrl>

ScreenArguments ViewerPages::videoPageArguments()
{
    using Need = ScreenArgument::Need;
    const auto object = [](const char *name) {
        return ScreenArgument::of<QObject *>(QString::fromLatin1(name), Need::optional);
    };
    const auto flag = [](const char *name) {
        return ScreenArgument::of<bool>(QString::fromLatin1(name), Need::optional);
    };
    return {ScreenArgument::of<Material>(QStringLiteral("material"), Need::optional),
            object("viewModel"),
            object("vm"),
            object("timeTrackerManager"),
            ScreenArgument::of<QUrl>(QStringLiteral("vimeoUrl"), Need::optional),
            flag("closeNavigation"),
            flag("isControllEnabled"),
            flag("isScrubbingDisabled"),
            ScreenArgument::of<QString>(QStringLiteral("webViewUrl"), Need::optional),
            flag("isBookVideoPlayer"),
            flag("isFromTodoActivity")};
}

void ViewerPages::registerVideoPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::videoWrapper, QUrl(QStringLiteral("qrc:/Velmora/VideoWrapper.qml")),
                          videoPageArguments());
}
