#include "achievements/AchievementsRoutes.h"

ScreenOpen AchievementsRoutes::openCourseCompletion(QObject *vm, QObject *docVM,
                                                    const std::optional<CourseCompletion> &completion,
                                                    const QVariant &observeChange, bool showOverlay,
                                                    bool showCompletionScreen)
{
    using namespace CompletionName;
    QVariantMap arguments{{CompletionName::vm, QVariant::fromValue(vm)},
                          {containerViewModel, QVariant::fromValue(vm)},
                          {CompletionName::docVM, QVariant::fromValue(docVM)},
                          {CompletionName::showOverlay, showOverlay},
                          {CompletionName::showCompletionScreen, showCompletionScreen},
                          {returnToUnitListing, false},
                          {isLearningPathCompleted, false}};
    if (completion)
        arguments.insert(courseCompletion, QVariant::fromValue(*completion));
    if (observeChange.isValid() && !observeChange.isNull())
        arguments.insert(CompletionName::observeChange, observeChange);
    return {ScreenKind::courseCompletion, arguments};
}

ScreenOpen AchievementsRoutes::openDownloadAlert()
{
    return {ScreenKind::downloadAlert, {}};
}

ScreenOpen AchievementsRoutes::openLinkedInLogin(QObject *docVM)
{
    return {ScreenKind::linkedInLogin, {{LinkedInName::docVM, QVariant::fromValue(docVM)}}};
}

ScreenOpen AchievementsRoutes::openAchievements(QObject *viewModel, QObject *docVM)
{
    return {ScreenKind::achievements,
            {{AchievementsName::viewModel, QVariant::fromValue(viewModel)},
             {AchievementsName::docVM, QVariant::fromValue(docVM)}}};
}

ScreenOpen AchievementsRoutes::openAllAchievements(QObject *achievementsVM)
{
    QVariantMap arguments;
    if (achievementsVM)
        arguments.insert(AllAchievementsName::achievementsVM, QVariant::fromValue(achievementsVM));
    return {ScreenKind::allAchievements, arguments};
}

ScreenOpen AchievementsRoutes::openLeaderBoard(QObject *profileViewmodel, LeaderboardFilter selectedFilter,
                                               const LeaderBoardRankModel &leaderBoardRankModel,
                                               bool fromParentGroup)
{
    using namespace LeaderBoardName;
    return {ScreenKind::leaderBoard,
            {{LeaderBoardName::profileViewmodel, QVariant::fromValue(profileViewmodel)},
             {LeaderBoardName::selectedFilter, QVariant::fromValue(selectedFilter)},
             {LeaderBoardName::leaderBoardRankModel, QVariant::fromValue(leaderBoardRankModel)},
             {LeaderBoardName::fromParentGroup, fromParentGroup}}};
}
