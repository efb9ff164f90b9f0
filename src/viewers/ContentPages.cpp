#include "viewers/ContentPages.h"

#include "course/Secondary.h"
#include "viewers/ViewerPages.h"

#include <QUrl>

// Each argument's name, written once.
namespace {

QString contentsPlayerName()
{
    return QStringLiteral("vm");
}
QString contentsSecondaryName()
{
    return QStringLiteral("secondary");
}
QString contentsFromILTName()
{
    return QStringLiteral("isFromILT");
}
QString contentsScrubbingAlertName()
{
    return QStringLiteral("showScrubbingAlert");
}

// The open with the item as it was handed (the screens' opener hands it on as it stands).
QVariantMap contentsOpen(QObject *player, const QVariant &secondary, bool isFromILT, bool showScrubbingAlert)
{
    return {{contentsPlayerName(), QVariant::fromValue(player)},
            {contentsSecondaryName(), secondary},
            {contentsFromILTName(), isFromILT},
            {contentsScrubbingAlertName(), showScrubbingAlert}};
}

} // namespace

ScreenArguments ContentPages::contentsArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(contentsPlayerName(), Need::optional),
            ScreenArgument::of<Secondary>(contentsSecondaryName()),
            ScreenArgument::of<bool>(contentsFromILTName(), Need::optional),
            ScreenArgument::of<bool>(contentsScrubbingAlertName(), Need::optional)};
}

void ContentPages::registerContentsPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::contents, QUrl(QStringLiteral("qrc:/Velmora/ContentsView.qml")),
                          contentsArguments());
}

ScreenOpen ContentPages::openContents(QObject *player, const Secondary &secondary, bool isFromILT,
                                      bool showScrubbingAlert)
{
    return {ScreenKind::contents,
            contentsOpen(player, QVariant::fromValue(secondary), isFromILT, showScrubbingAlert)};
}

QVariantMap ViewerScreens::contents(QObject *player, const QVariant &secondary, bool isFromILT,
                                    bool showScrubbingAlert)
{
    return contentsOpen(player, secondary, isFromILT, showScrubbingAlert);
}
