#pragma once

#include "course/CourseDetail.h"
#include "course/Secondary.h"
#include "shell/ScreenRegistry.h"

#include <QPointer>

#include <optional>

// The course player's openers: records in, an open of the registry out. They sit below every area, so
// any area (and the host) opens the player and its pages through them; PlayerPages registers the kinds with
// the same argument names.
namespace PlayerRoutes {

// The names of the `session` kind's arguments.
namespace SessionName {
inline constexpr QLatin1String secondary("secondary");
} // namespace SessionName

// The names of the `container` kind's arguments.
namespace ContainerName {
inline constexpr QLatin1String primaryDetail("primaryDetail");
inline constexpr QLatin1String courseDetail("coursDetail");
inline constexpr QLatin1String primaryIndex("primaryIndex");
inline constexpr QLatin1String secondaryIndex("secondaryIndex");
inline constexpr QLatin1String isDetailActive("isDetailActive");
inline constexpr QLatin1String isUnitCompleted("isUnitCompleted");
inline constexpr QLatin1String latestUnitIndex("latestUnitIndex");
inline constexpr QLatin1String showOverlay("showOverlay");
inline constexpr QLatin1String isActiveFromFeed("isActiveFromFeed");
inline constexpr QLatin1String showCompletionScreen("showCompletionScreen");
inline constexpr QLatin1String showFeedBackScreen("showFeedBackScreen");
inline constexpr QLatin1String showScrubbingAlert("showScrubbingAlert");
inline constexpr QLatin1String feedBackViewModel("feedBackViewModel");
inline constexpr QLatin1String leastOpenPrimaryIndex("leastOpenPrimaryIndex");
inline constexpr QLatin1String leastOpenPrimaryId("leastOpenPrimaryId");
inline constexpr QLatin1String leastOpenSecondaryIndex("leastOpenSecondaryIndex");
inline constexpr QLatin1String isFromILT("isFromILT");
} // namespace ContainerName

// Where the player starts, as its openers place it. A detail that is not known is left out of the
// open, unless `namesUnknownPrimaryDetail` asks for the unit detail to be named undefined (the learn
// list's open has always named it; the registry takes it as left out). The openers hand it to QML as
// it stands, for PlayerScreens.container.
struct PlayerStart {
    std::optional<PrimaryDetail> primaryDetail;
    std::optional<CourseDetail> courseDetail;
    bool namesUnknownPrimaryDetail = false;
    int primaryIndex = 0;
    int secondaryIndex = 0;
    int latestUnitIndex = -1;
    bool isDetailActive = false;
    bool isUnitCompleted = false;
    bool showOverlay = false;
    bool isActiveFromFeed = false;
    bool showCompletionScreen = false;
    bool showFeedBackScreen = false;
    bool showScrubbingAlert = false;
    // Opened from an instructor-led course (named only when true).
    bool isFromILT = false;
    // The course's drip-lock position, where the opener knows the course's detail view model.
    struct LeastOpen {
        int primaryIndex = 0;
        qint64 primaryId = 0;
        int secondaryIndex = 0;
    };
    std::optional<LeastOpen> leastOpen;
    // The feedback state the opener lends the player; none: the player keeps its own (none).
    QPointer<QObject> feedBackViewModel;
};

// Opens the session page on `secondary`.
ScreenOpen openSession(const Secondary &secondary);
// Opens the player (the `container` kind) at `start`.
ScreenOpen openContainer(const PlayerStart &start);

} // namespace PlayerRoutes

Q_DECLARE_METATYPE(PlayerRoutes::PlayerStart)
