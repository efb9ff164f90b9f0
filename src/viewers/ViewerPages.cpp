#include "viewers/ViewerPages.h"

#include <QUrl>

// The `videoWrapper` kind's argument names, written once for its declaration and its openers.
namespace {
struct VideoName {
    static constexpr char material[] = "material";
    static constexpr char viewModel[] = "viewModel";
    static constexpr char vm[] = "vm";
    static constexpr char timeTrackerManager[] = "timeTrackerManager";
    static constexpr char vimeoUrl[] = "vimeoUrl";
    static constexpr char closeNavigation[] = "closeNavigation";
    static constexpr char isControllEnabled[] = "isControllEnabled";
    static constexpr char isScrubbingDisabled[] = "isScrubbingDisabled";
    static constexpr char webViewUrl[] = "webViewUrl";
    static constexpr char isBookVideoPlayer[] = "isBookVideoPlayer";
    static constexpr char isFromTodoActivity[] = "isFromTodoActivity";
    static constexpr char showScrubbingAlert[] = "showScrubbingAlert";
};

QString videoArgumentName(const char *name)
{
    return QString::fromLatin1(name);
}

// The open without the material and the addresses, which each opener adds as it holds them.
QVariantMap videoPageFlags(const ViewerPages::VideoPage &page)
{
    using Name = VideoName;
    return {{videoArgumentName(Name::viewModel), QVariant::fromValue(page.viewModel)},
            {videoArgumentName(Name::vm), QVariant::fromValue(page.vm)},
            {videoArgumentName(Name::timeTrackerManager), QVariant::fromValue(page.timeTrackerManager)},
            {videoArgumentName(Name::closeNavigation), page.closeNavigation},
            {videoArgumentName(Name::isControllEnabled), page.isControllEnabled},
            {videoArgumentName(Name::isScrubbingDisabled), page.isScrubbingDisabled},
            {videoArgumentName(Name::isBookVideoPlayer), page.isBookVideoPlayer},
            {videoArgumentName(Name::isFromTodoActivity), page.isFromTodoActivity},
            {videoArgumentName(Name::showScrubbingAlert), page.showScrubbingAlert}};
}

} // namespace

ScreenArguments ViewerPages::videoPageArguments()
{
    using Need = ScreenArgument::Need;
    using Name = VideoName;
    const auto object = [](const char *name) {
        return ScreenArgument::of<QObject *>(videoArgumentName(name), Need::optional);
    };
    const auto flag = [](const char *name) {
        return ScreenArgument::of<bool>(videoArgumentName(name), Need::optional);
    };
    return {ScreenArgument::of<Material>(videoArgumentName(Name::material), Need::optional),
            object(Name::viewModel), object(Name::vm), object(Name::timeTrackerManager),
            ScreenArgument::of<QUrl>(videoArgumentName(Name::vimeoUrl), Need::optional),
            flag(Name::closeNavigation), flag(Name::isControllEnabled), flag(Name::isScrubbingDisabled),
            ScreenArgument::of<QString>(videoArgumentName(Name::webViewUrl), Need::optional),
            flag(Name::isBookVideoPlayer), flag(Name::isFromTodoActivity),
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
    using Name = VideoName;
    QVariantMap arguments = videoPageFlags(page);
    if (page.material)
        arguments.insert(videoArgumentName(Name::material), QVariant::fromValue(*page.material));
    arguments.insert(videoArgumentName(Name::vimeoUrl), page.vimeoUrl);
    arguments.insert(videoArgumentName(Name::webViewUrl), page.webViewUrl);
    return {ScreenKind::videoWrapper, arguments};
}

QVariantMap ViewerScreens::videoPage(const QVariant &material, QObject *viewModel, QObject *vm,
                                     const QVariant &vimeoUrl, const QVariant &webViewUrl,
                                     bool isControllEnabled, bool isScrubbingDisabled,
                                     bool showScrubbingAlert)
{
    using Name = VideoName;
    ViewerPages::VideoPage page;
    page.viewModel = viewModel;
    page.vm = vm;
    page.isControllEnabled = isControllEnabled;
    page.isScrubbingDisabled = isScrubbingDisabled;
    page.showScrubbingAlert = showScrubbingAlert;
    QVariantMap arguments = videoPageFlags(page);
    const auto handed = [&](const char *name, const QVariant &value) {
        if (value.isValid() && !value.isNull())
            arguments.insert(videoArgumentName(name), value);
    };
    handed(Name::material, material);
    handed(Name::vimeoUrl, vimeoUrl);
    handed(Name::webViewUrl, webViewUrl);
    return arguments;
}
