#include "viewers/ContentPages.h"

#include "course/Secondary.h"
#include "viewers/ViewerPages.h"

#include <QUrl>

// Each argument's name, written once.
namespace {

namespace ContentsName {
constexpr QLatin1String player("vm");
constexpr QLatin1String secondary("secondary");
constexpr QLatin1String fromILT("isFromILT");
constexpr QLatin1String scrubbingAlert("showScrubbingAlert");
} // namespace ContentsName

// The open with the item as it was handed (the screens' opener hands it on as it stands).
QVariantMap contentsOpen(QObject *player, const QVariant &secondary, bool isFromILT, bool showScrubbingAlert)
{
    return {{ContentsName::player, QVariant::fromValue(player)},
            {ContentsName::secondary, secondary},
            {ContentsName::fromILT, isFromILT},
            {ContentsName::scrubbingAlert, showScrubbingAlert}};
}

} // namespace

ScreenArguments ContentPages::contentsArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(ContentsName::player, Need::optional),
            ScreenArgument::of<Secondary>(ContentsName::secondary),
            ScreenArgument::of<bool>(ContentsName::fromILT, Need::optional),
            ScreenArgument::of<bool>(ContentsName::scrubbingAlert, Need::optional)};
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
