#pragma once

#include "course/Secondary.h"
#include "shell/ScreenRegistry.h"

#include <QVariant>

// The test pages' openers: records in, an open of the registry out. They sit below every area, so any
// area (and the host) opens the test intro and the question screen through them; TestPages registers
// the kinds with the same argument names.
namespace AssessmentRoutes {

// The names of the `testIntro` and `testInterface` kinds' arguments.
namespace TestName {
inline constexpr QLatin1String questionSets("questionSets");
inline constexpr QLatin1String secondary("secondary");
inline constexpr QLatin1String secondaryId("secondaryId");
inline constexpr QLatin1String timeRemaning("timeRemaning");
inline constexpr QLatin1String courseCompletion("courseCompletion");
inline constexpr QLatin1String observeChange("observeChange");
inline constexpr QLatin1String navigate("navigate");
inline constexpr QLatin1String player("vm");
inline constexpr QLatin1String container("containerViewModel");
inline constexpr QLatin1String viewModel("testVM");
inline constexpr QLatin1String documents("docVM");
inline constexpr QLatin1String feedback("feedBackViewModel");
inline constexpr QLatin1String fromILT("isFromILT");
} // namespace TestName

// Opens the test intro on `secondary`, a test item of `player` (a ContainerViewModel, or none).
ScreenOpen openTestIntro(QObject *player, const Secondary &secondary, bool isFromILT = false);

// The question screen of an attempt of `testVM`'s test (a TestViewModel, with its `questionSets`),
// pushed by `player` (a ContainerViewModel, or none) on its current item (a Secondary, or undefined
// without a player): the item's id and the time left, the documents and the feedback state the player
// lends.
ScreenOpen openTestInterface(QObject *testVM, QObject *questionSets, QObject *player,
                             const QVariant &secondary, double secondaryId, double timeRemaning,
                             QObject *docVM, QObject *feedBackViewModel);

} // namespace AssessmentRoutes
