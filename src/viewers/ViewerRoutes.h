#pragma once

#include "course/Material.h"
#include "course/Secondary.h"
#include "shell/ScreenRegistry.h"

#include <QUrl>

#include <optional>

// The viewers' openers: records in, an open of the registry out. They sit below every area, so any
// area (and the host) opens the content and video pages through them; ContentPages and ViewerPages
// register the kinds with the same argument names.
namespace ViewerRoutes {

// The names of the `contents` kind's arguments.
namespace ContentsName {
inline constexpr QLatin1String player("vm");
inline constexpr QLatin1String secondary("secondary");
inline constexpr QLatin1String fromILT("isFromILT");
inline constexpr QLatin1String scrubbingAlert("showScrubbingAlert");
} // namespace ContentsName

// The names of the `videoWrapper` kind's arguments.
namespace VideoName {
inline constexpr QLatin1String materialRecord("material");
inline constexpr QLatin1String viewModel("viewModel");
inline constexpr QLatin1String vm("vm");
inline constexpr QLatin1String timeTrackerManager("timeTrackerManager");
inline constexpr QLatin1String vimeoUrl("vimeoUrl");
inline constexpr QLatin1String closeNavigation("closeNavigation");
inline constexpr QLatin1String isControllEnabled("isControllEnabled");
inline constexpr QLatin1String isScrubbingDisabled("isScrubbingDisabled");
inline constexpr QLatin1String webViewUrl("webViewUrl");
inline constexpr QLatin1String isBookVideoPlayer("isBookVideoPlayer");
inline constexpr QLatin1String isFromTodoActivity("isFromTodoActivity");
inline constexpr QLatin1String showScrubbingAlert("showScrubbingAlert");
} // namespace VideoName

// Opens the content page on `secondary` in the player `player`.
ScreenOpen openContents(QObject *player, const Secondary &secondary, bool isFromILT = false,
                        bool showScrubbingAlert = false);

// What the video page is opened with; a material that is not known is left out.
struct VideoPage {
    std::optional<Material> material;
    // The learn view model, the course player's view model and the time tracker, where the opener
    // has them.
    QObject *viewModel = nullptr;
    QObject *vm = nullptr;
    QObject *timeTrackerManager = nullptr;
    QUrl vimeoUrl;
    QString webViewUrl;
    bool closeNavigation = false;
    bool isControllEnabled = false;
    bool isScrubbingDisabled = false;
    bool isBookVideoPlayer = false;
    bool isFromTodoActivity = false;
    bool showScrubbingAlert = false;
};

// Opens the video page as `page` says.
ScreenOpen openVideoPage(const VideoPage &page);

} // namespace ViewerRoutes
