#include "viewers/ContentPages.h"

#include "course/Secondary.h"
#include "player/ContainerViewModel.h"
#include "viewers/ViewerPages.h"
#include "viewers/ViewerRoutes.h"

#include <QUrl>

using namespace ViewerRoutes;

ScreenArguments ContentPages::contentsArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<ContainerViewModel *>(ContentsName::player, Need::optional),
            ScreenArgument::of<Secondary>(ContentsName::secondary),
            ScreenArgument::of<bool>(ContentsName::fromILT, Need::optional),
            ScreenArgument::of<bool>(ContentsName::scrubbingAlert, Need::optional)};
}

void ContentPages::registerContentsPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::contents, QUrl(QStringLiteral("qrc:/Velmora/ContentsView.qml")),
                          contentsArguments());
}

QVariantMap ViewerScreens::contents(QObject *player, const QVariant &secondary, bool isFromILT,
                                    bool showScrubbingAlert)
{
    QVariantMap arguments = openContents(player, Secondary(), isFromILT, showScrubbingAlert).arguments;
    // The item as it was handed.
    arguments.insert(ContentsName::secondary, secondary);
    return arguments;
}
