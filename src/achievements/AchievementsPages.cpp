#include "achievements/AchievementsPages.h"

#include "achievements/AchievementViewModel.h"
#include "course/CourseDetailViewModel.h"
#include "course/DocumentViewModel.h"
#include "player/ContainerViewModel.h"
#include "profile/ProfileViewmodel.h"

#include <QUrl>

using namespace AchievementsRoutes;

ScreenArguments AchievementsPages::courseCompletionArguments()
{
    using Need = ScreenArgument::Need;
    using namespace CompletionName;
    return {ScreenArgument::of<ContainerViewModel *>(vm),
            ScreenArgument::of<ContainerViewModel *>(containerViewModel, Need::optional),
            ScreenArgument::of<DocumentViewModel *>(docVM, Need::optional),
            ScreenArgument::of<CourseCompletion>(courseCompletion, Need::optional),
            // A QML function.
            ScreenArgument::anyValue(observeChange), ScreenArgument::of<bool>(showOverlay, Need::optional),
            ScreenArgument::anyValue(document), ScreenArgument::of<bool>(returnToUnitListing, Need::optional),
            ScreenArgument::of<bool>(isLearningPathCompleted, Need::optional),
            ScreenArgument::of<bool>(showCompletionScreen, Need::optional)};
}

ScreenArguments AchievementsPages::linkedInLoginArguments()
{
    return {ScreenArgument::of<DocumentViewModel *>(LinkedInName::docVM)};
}

ScreenArguments AchievementsPages::achievementsArguments()
{
    return {ScreenArgument::of<CourseDetailViewModel *>(AchievementsName::viewModel),
            ScreenArgument::of<DocumentViewModel *>(AchievementsName::docVM)};
}

ScreenArguments AchievementsPages::allAchievementsArguments()
{
    return {ScreenArgument::of<AchievementViewModel *>(AllAchievementsName::achievementsVM,
                                                       ScreenArgument::Need::optional)};
}

ScreenArguments AchievementsPages::leaderBoardArguments()
{
    using namespace LeaderBoardName;
    // The period the opener had is taken and not used: every opening starts on lifetime. (Through QML
    // the period arrives as its number.)
    return {ScreenArgument::of<ProfileViewmodel *>(profileViewmodel),
            ScreenArgument::anyValue(selectedFilter),
            ScreenArgument::of<LeaderBoardRankModel>(leaderBoardRankModel),
            ScreenArgument::of<bool>(fromParentGroup)};
}

void AchievementsPages::registerAchievementScreens(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::leaderBoard, QUrl(QStringLiteral("qrc:/Velmora/LeaderBoardView.qml")),
                          leaderBoardArguments());
    registry.registerKind(ScreenKind::courseCompletion,
                          QUrl(QStringLiteral("qrc:/Velmora/CourseCompletionView.qml")),
                          courseCompletionArguments());
    registry.registerKind(ScreenKind::downloadAlert,
                          QUrl(QStringLiteral("qrc:/Velmora/DownloadAlertView.qml")), ScreenArguments());
    registry.registerKind(ScreenKind::linkedInLogin,
                          QUrl(QStringLiteral("qrc:/Velmora/LinkedInLoginView.qml")),
                          linkedInLoginArguments());
    registry.registerKind(ScreenKind::achievements, QUrl(QStringLiteral("qrc:/Velmora/AchievementsView.qml")),
                          achievementsArguments());
    registry.registerKind(ScreenKind::allAchievements,
                          QUrl(QStringLiteral("qrc:/Velmora/AllAchievementsView.qml")),
                          allAchievementsArguments());
}

QVariantMap AchievementsScreens::courseCompletion(QObject *vm, QObject *docVM,
                                                  const QVariant &courseCompletion,
                                                  const QVariant &observeChange, bool showOverlay,
                                                  bool showCompletionScreen)
{
    ScreenOpen open = AchievementsRoutes::openCourseCompletion(vm, docVM, std::nullopt, observeChange,
                                                               showOverlay, showCompletionScreen);
    // Anything but a completion record is handed as it is, and the registry refuses the open.
    if (courseCompletion.isValid() && !courseCompletion.isNull())
        open.arguments.insert(CompletionName::courseCompletion, courseCompletion);
    return open.arguments;
}

QVariantMap AchievementsScreens::downloadAlert()
{
    return AchievementsRoutes::openDownloadAlert().arguments;
}

QVariantMap AchievementsScreens::linkedInLogin(QObject *docVM)
{
    return AchievementsRoutes::openLinkedInLogin(docVM).arguments;
}

QVariantMap AchievementsScreens::achievements(QObject *viewModel, QObject *docVM)
{
    return AchievementsRoutes::openAchievements(viewModel, docVM).arguments;
}

QVariantMap AchievementsScreens::allAchievements(QObject *achievementsVM)
{
    return AchievementsRoutes::openAllAchievements(achievementsVM).arguments;
}

QVariantMap AchievementsScreens::leaderBoard(QObject *profileViewmodel, const QVariant &leaderBoardRankModel,
                                             bool fromParentGroup)
{
    const LeaderBoardRankModel rank = leaderBoardRankModel.canConvert<LeaderBoardRankModel>()
                                          ? leaderBoardRankModel.value<LeaderBoardRankModel>()
                                          : LeaderBoardRankModel();
    return AchievementsRoutes::openLeaderBoard(profileViewmodel, LeaderboardFilter::lifetime, rank,
                                               fromParentGroup)
        .arguments;
}
