#pragma once

#include "course/Secondary.h"
#include "shell/ScreenRegistry.h"

// The course player's assignment page's openers: records in, an open of the registry out. They sit below
// every area, so any area (and the host) opens these screens through them; AssignmentPages registers the
// kinds with the same argument names.
namespace AssignmentRoutes {

// The names of the `test` kind's arguments.
namespace TestName {
inline constexpr QLatin1String secondary("secondary");
inline constexpr QLatin1String toastFlag("toastFlag");
inline constexpr QLatin1String isHidden("isHidden");
inline constexpr QLatin1String assignmentViewModel("assignmentViewModel");
inline constexpr QLatin1String vm("vm");
inline constexpr QLatin1String questionHeight("questionHeight");
inline constexpr QLatin1String isFromILT("isFromILT");
} // namespace TestName

// Opens the page on `secondary`, with the player's `assignmentViewModel` and `vm`.
ScreenOpen openTest(const Secondary &secondary, QObject *assignmentViewModel, QObject *vm, bool isFromILT);

} // namespace AssignmentRoutes
