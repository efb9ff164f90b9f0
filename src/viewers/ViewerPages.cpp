#include "viewers/ViewerPages.h"

#include <QUrl>

// The `videoWrapper` kind's argument names, written once for its declaration and its openers.
namespace {
namespace VideoName {
constexpr QLatin1String materialRecord("material");
constexpr QLatin1String viewModel("viewModel");
constexpr QLatin1String vm("vm");
constexpr QLatin1String timeTrackerManager("timeTrackerManager");
constexpr QLatin1String vimeoUrl("vimeoUrl");
constexpr QLatin1String closeNavigation("closeNavigation");
constexpr QLatin1String isControllEnabled("isControllEnabled");
constexpr QLatin1String isScrubbingDisabled("isScrubbingDisabled");
constexpr QLatin1String webViewUrl("webViewUrl");
constexpr QLatin1String isBookVideoPlayer("isBookVideoPlayer");
constexpr QLatin1String isFromTodoActivity("isFromTodoActivity");
constexpr QLatin1String showScrubbingAlert("showScrubbingAlert");
} // namespace VideoName

// The open without the material and the addresses, which each opener adds as it holds them.
QVariantMap videoPageFlags(const ViewerPages::VideoPage &page)
{
    namespace Name = VideoName;
    return {{Name::viewModel, QVariant::fromValue(page.viewModel)},
            {Name::vm, QVariant::fromValue(page.vm)},
            {Name::timeTrackerManager, QVariant::fromValue(page.timeTrackerManager)},
            {Name::closeNavigation, page.closeNavigation},
            {Name::isControllEnabled, page.isControllEnabled},
            {Name::isScrubbingDisabled, page.isScrubbingDisabled},
            {Name::isBookVideoPlayer, page.isBookVideoPlayer},
            {Name::isFromTodoActivity, page.isFromTodoActivity},
            {Name::showScrubbingAlert, page.showScrubbingAlert}};
}

} // namespace

ScreenArguments ViewerPages::videoPageArguments()
{
    using Need = ScreenArgument::Need;
    namespace Name = VideoName;
    const auto object = [](QLatin1String name) {
        return ScreenArgument::of<QObject *>(name, Need::optional);
    };
    const auto flag = [](QLatin1String name) { return ScreenArgument::of<bool>(name, Need::optional); };
    return {ScreenArgument::of<Material>(Name::materialRecord, Need::optional), object(Name::viewModel),
            object(Name::vm), object(Name::timeTrackerManager),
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

ScreenOpen ViewerPages::openVideoPage(const VideoPage &page)
{
    namespace Name = VideoName;
    QVariantMap arguments = videoPageFlags(page);
    if (page.material)
        arguments.insert(Name::materialRecord, QVariant::fromValue(*page.material));
    arguments.insert(Name::vimeoUrl, page.vimeoUrl);
    arguments.insert(Name::webViewUrl, page.webViewUrl);
    return {ScreenKind::videoWrapper, arguments};
}

QVariantMap ViewerScreens::videoPage(const QVariant &material, QObject *viewModel, QObject *vm,
                                     const QVariant &vimeoUrl, const QVariant &webViewUrl,
                                     bool isControllEnabled, bool isScrubbingDisabled,
                                     bool showScrubbingAlert)
{
    namespace Name = VideoName;
    ViewerPages::VideoPage page;
    page.viewModel = viewModel;
    page.vm = vm;
    page.isControllEnabled = isControllEnabled;
    page.isScrubbingDisabled = isScrubbingDisabled;
    page.showScrubbingAlert = showScrubbingAlert;
    QVariantMap arguments = videoPageFlags(page);
    const auto handed = [&](QLatin1String name, const QVariant &value) {
        if (value.isValid() && !value.isNull())
            arguments.insert(name, value);
    };
    handed(Name::materialRecord, material);
    handed(Name::vimeoUrl, vimeoUrl);
    handed(Name::webViewUrl, webViewUrl);
    return arguments;
}
