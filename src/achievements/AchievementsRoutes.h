#pragma once

#include "achievements/LeaderBoardRecords.h"
#include "course/CourseCompletion.h"
#include "shell/ScreenRegistry.h"

#include <QObject>

#include <optional>

// The achievement screens' openers: records and objects in, an open of the registry out. They sit
// below every area, so the player, the test screen and the viewers open these screens through them;
// AchievementsPages registers the kinds with the same argument names.
namespace AchievementsRoutes {

// The names of the `courseCompletion` kind's arguments.
namespace CompletionName {
inline constexpr QLatin1String vm("vm");
inline constexpr QLatin1String containerViewModel("containerViewModel");
inline constexpr QLatin1String docVM("docVM");
inline constexpr QLatin1String courseCompletion("courseCompletion");
inline constexpr QLatin1String observeChange("observeChange");
inline constexpr QLatin1String showOverlay("showOverlay");
inline constexpr QLatin1String document("document");
inline constexpr QLatin1String returnToUnitListing("returnToUnitListing");
inline constexpr QLatin1String isLearningPathCompleted("isLearningPathCompleted");
inline constexpr QLatin1String showCompletionScreen("showCompletionScreen");
} // namespace CompletionName

// The name of the `linkedInLogin` kind's argument.
namespace LinkedInName {
inline constexpr QLatin1String docVM("docVM");
} // namespace LinkedInName

// The names of the `achievements` kind's arguments: the course screen's view model (its detail
// carries the achievements) and the document view model that opens and shares certificates.
namespace AchievementsName {
inline constexpr QLatin1String viewModel("viewModel");
inline constexpr QLatin1String docVM("docVM");
} // namespace AchievementsName

// The name of the `allAchievements` kind's one optional argument: the achievements' view model of
// the profile card that opens it (without one the screen makes its own and loads).
namespace AllAchievementsName {
inline constexpr QLatin1String achievementsVM("achievementsVM");
} // namespace AllAchievementsName

// The names of the `leaderBoard` kind's arguments: the profile screen's view model (a
// ProfileViewmodel, whose period the board's filter shares), the starting period (a
// LeaderboardFilter), the learner's own standing (a LeaderBoardRankModel) and which board it lists:
// the organisation's (`fromParentGroup` true) or the group's.
namespace LeaderBoardName {
inline constexpr QLatin1String profileViewmodel("profileViewmodel");
inline constexpr QLatin1String selectedFilter("selectedFilter");
inline constexpr QLatin1String leaderBoardRankModel("leaderBoardRankModel");
inline constexpr QLatin1String fromParentGroup("fromParentGroup");
} // namespace LeaderBoardName

// The completion page over the player's view model `vm` (a ContainerViewModel) and the document view
// model `docVM`. `completion` is the record the page offers; absent, the page reads the player's
// record (the player itself opens it so). `observeChange` (a QML function, handed on as it is) runs when the
// page closes without a feedback form; `showOverlay` and `showCompletionScreen` are the opener's flags as
// they are now.
ScreenOpen openCourseCompletion(QObject *vm, QObject *docVM,
                                const std::optional<CourseCompletion> &completion = std::nullopt,
                                const QVariant &observeChange = QVariant(), bool showOverlay = false,
                                bool showCompletionScreen = true);
// The choice between a certificate's picture and its PDF; it takes no arguments.
ScreenOpen openDownloadAlert();
// LinkedIn's sign-in sheet over the document view model that keeps the token and shares.
ScreenOpen openLinkedInLogin(QObject *docVM);
// An enrolled course's achievements tab over the course screen's view model (a CourseDetailViewModel)
// and the screen's document view model.
ScreenOpen openAchievements(QObject *viewModel, QObject *docVM);
// Every badge kind and the certificate summary; `achievementsVM` (an AchievementViewModel) when the
// opener already holds one.
ScreenOpen openAllAchievements(QObject *achievementsVM = nullptr);
// The leaderboard of the learner's organisation (`fromParentGroup`) or group, from `selectedFilter`,
// over the profile's view model and the learner's standing as the profile loaded it.
ScreenOpen openLeaderBoard(QObject *profileViewmodel, LeaderboardFilter selectedFilter,
                           const LeaderBoardRankModel &leaderBoardRankModel, bool fromParentGroup);

} // namespace AchievementsRoutes
