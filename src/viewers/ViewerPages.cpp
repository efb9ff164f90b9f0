#include "viewers/ViewerPages.h"

#include "course/LearnDetailViewModel.h"
#include "player/ContainerViewModel.h"
#include "player/TimeTrackerManager.h"
#include "viewers/ViewerRoutes.h"

#include <QUrl>

using namespace ViewerRoutes;

ScreenArguments ViewerPages::videoPageArguments()
{
    using Need = ScreenArgument::Need;
    namespace Name = VideoName;
    const auto flag = [](QLatin1String name) { return ScreenArgument::of<bool>(name, Need::optional); };
    return {ScreenArgument::of<Material>(Name::materialRecord, Need::optional),
            ScreenArgument::of<LearnDetailViewModel *>(Name::viewModel, Need::optional),
            ScreenArgument::of<ContainerViewModel *>(Name::vm, Need::optional),
            ScreenArgument::of<TimeTrackerManager *>(Name::timeTrackerManager, Need::optional),
            ScreenArgument::of<QUrl>(Name::vimeoUrl, Need::optional), flag(Name::closeNavigation),
            flag(Name::isControllEnabled), flag(Name::isScrubbingDisabled),
            ScreenArgument::of<QString>(Name::webViewUrl, Need::optional), flag(Name::isBookVideoPlayer),
            flag(Name::isFromTodoActivity),
            // The card's scrubbing-explanation flag, lent to the page.
            flag(Name::showScrubbingAlert)};
}

void ViewerPages::registerVideoPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::videoWrapper, QUrl(QStringLiteral("qrc:/Velmora/VideoWrapper.qml")),
                          videoPageArguments());
}

QVariantMap ViewerScreens::videoPage(const QVariant &material, QObject *viewModel, QObject *vm,
                                     const QVariant &vimeoUrl, const QVariant &webViewUrl,
                                     bool isControllEnabled, bool isScrubbingDisabled,
                                     bool showScrubbingAlert)
{
    namespace Name = VideoName;
    VideoPage page;
    page.viewModel = viewModel;
    page.vm = vm;
    page.isControllEnabled = isControllEnabled;
    page.isScrubbingDisabled = isScrubbingDisabled;
    page.showScrubbingAlert = showScrubbingAlert;
    QVariantMap arguments = openVideoPage(page).arguments;
    // The material and the addresses as the card holds them; undefined ones are left out.
    arguments.remove(Name::vimeoUrl);
    arguments.remove(Name::webViewUrl);
    const auto handed = [&](QLatin1String name, const QVariant &value) {
        if (value.isValid() && !value.isNull())
            arguments.insert(name, value);
    };
    handed(Name::materialRecord, material);
    handed(Name::vimeoUrl, vimeoUrl);
    handed(Name::webViewUrl, webViewUrl);
    return arguments;
}

QVariantMap ViewerScreens::attachmentVideoPage(const QVariant &material, QObject *viewModel,
                                               const QVariant &vimeoUrl, const QVariant &webViewUrl)
{
    QVariantMap arguments =
        videoPage(material, viewModel, nullptr, vimeoUrl, webViewUrl, false, false, false);
    arguments.insert(VideoName::isBookVideoPlayer, true);
    arguments.insert(VideoName::isFromTodoActivity, true);
    return arguments;
}
