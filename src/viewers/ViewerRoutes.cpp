#include "viewers/ViewerRoutes.h"

ScreenOpen ViewerRoutes::openContents(QObject *player, const Secondary &secondary, bool isFromILT,
                                      bool showScrubbingAlert)
{
    return {ScreenKind::contents,
            {{ContentsName::player, QVariant::fromValue(player)},
             {ContentsName::secondary, QVariant::fromValue(secondary)},
             {ContentsName::fromILT, isFromILT},
             {ContentsName::scrubbingAlert, showScrubbingAlert}}};
}

ScreenOpen ViewerRoutes::openVideoPage(const VideoPage &page)
{
    namespace Name = VideoName;
    QVariantMap arguments{{Name::viewModel, QVariant::fromValue(page.viewModel)},
                          {Name::vm, QVariant::fromValue(page.vm)},
                          {Name::timeTrackerManager, QVariant::fromValue(page.timeTrackerManager)},
                          {Name::closeNavigation, page.closeNavigation},
                          {Name::isControllEnabled, page.isControllEnabled},
                          {Name::isScrubbingDisabled, page.isScrubbingDisabled},
                          {Name::isBookVideoPlayer, page.isBookVideoPlayer},
                          {Name::isFromTodoActivity, page.isFromTodoActivity},
                          {Name::showScrubbingAlert, page.showScrubbingAlert},
                          {Name::vimeoUrl, page.vimeoUrl},
                          {Name::webViewUrl, page.webViewUrl}};
    if (page.material)
        arguments.insert(Name::materialRecord, QVariant::fromValue(*page.material));
    return {ScreenKind::videoWrapper, arguments};
}
