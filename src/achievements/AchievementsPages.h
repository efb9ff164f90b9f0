#pragma once

#include "achievements/AchievementsRoutes.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The achievement screens this area builds for the screen registry (their openers are
// AchievementsRoutes, with the same argument names).
namespace AchievementsPages {

// The arguments of the `courseCompletion` kind: the player's "vm" (with "containerViewModel") and the
// "docVM", the optional record and the opener's flags and closure.
ScreenArguments courseCompletionArguments();
// The arguments of the `linkedInLogin` kind: the "docVM".
ScreenArguments linkedInLoginArguments();
// The arguments of the `achievements` kind: the course screen's "viewModel" and the "docVM".
ScreenArguments achievementsArguments();
// The arguments of the `allAchievements` kind: an optional "achievementsVM".
ScreenArguments allAchievementsArguments();
// The arguments of the `leaderBoard` kind: the profile's "profileViewmodel", the learner's
// "leaderBoardRankModel" and "fromParentGroup", all required, and the opener's "selectedFilter".
ScreenArguments leaderBoardArguments();
// Registers the completion page (`courseCompletion`), the download choice (`downloadAlert`) and
// LinkedIn's sign-in sheet (`linkedInLogin`), an enrolled course's achievements tab (`achievements`)
// and every achievement (`allAchievements`), and the leaderboard (`leaderBoard`).
void registerAchievementScreens(ScreenRegistry &registry);

} // namespace AchievementsPages

// The achievement screens' openers as QML calls them.
class AchievementsScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AchievementsScreens(QObject *parent = nullptr) : QObject(parent) {}

    // AchievementsRoutes::openCourseCompletion's arguments: the player opens it without a record
    // (`courseCompletion` undefined), the test screen with its own.
    Q_INVOKABLE static QVariantMap courseCompletion(QObject *vm, QObject *docVM,
                                                    const QVariant &courseCompletion,
                                                    const QVariant &observeChange, bool showOverlay,
                                                    bool showCompletionScreen);
    Q_INVOKABLE static QVariantMap downloadAlert();
    Q_INVOKABLE static QVariantMap linkedInLogin(QObject *docVM);
    Q_INVOKABLE static QVariantMap achievements(QObject *viewModel, QObject *docVM);
    Q_INVOKABLE static QVariantMap allAchievements(QObject *achievementsVM);
    // AchievementsRoutes::openLeaderBoard's arguments from the profile's rank card: the lifetime board
    // of the organisation (`fromParentGroup`) or the group; `leaderBoardRankModel` is a
    // LeaderBoardRankModel.
    Q_INVOKABLE static QVariantMap leaderBoard(QObject *profileViewmodel,
                                               const QVariant &leaderBoardRankModel, bool fromParentGroup);
};
