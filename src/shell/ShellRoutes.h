#pragma once

#include "shell/ScreenRegistry.h"

// The host's own screens' openers: an open of the registry out. LinkLanding registers the kind with
// the same argument names.
namespace ShellRoutes {

// The names of the `linkLanding` kind's arguments.
namespace LandingName {
inline constexpr QLatin1String link("universalLinkNavigation");
inline constexpr QLatin1String hostState("hostState");
inline constexpr QLatin1String course("courseViewModel");
inline constexpr QLatin1String main("mainViewModel");
} // namespace LandingName

// Opens the link landing with the host's objects: the link holder (a UniversalLinkNavigation), the
// host's state (a HostState), and the course detail and main view models the landing hands on.
ScreenOpen openLanding(QObject *linkNavigation, QObject *hostState, QObject *courseViewModel,
                       QObject *mainViewModel);

} // namespace ShellRoutes
