#pragma once

#include "profile/ProfileInfo.h"
#include "shell/ScreenRegistry.h"

#include <QObject>

// The profile screens' openers: records and objects in, an open of the registry out. They sit below
// every area; ProfilePages registers the kinds with the same argument names.
namespace ProfileRoutes {

// The names of the `editProfile` kind's arguments: the profile screen's view model (a
// ProfileViewmodel) and the identity card's copy of the profile, which the editor changes.
namespace EditProfileName {
inline constexpr QLatin1String profileViewmodel("profileViewmodel");
inline constexpr QLatin1String profileInfo("profileInfo");
} // namespace EditProfileName

// The name of the older profile screen's argument: its view model (a ProfileViewModel), which the
// screen makes itself when none is given.
namespace OlderProfileName {
inline constexpr QLatin1String profileVM("profileVM");
} // namespace OlderProfileName

// The learner's profile; it takes no arguments.
ScreenOpen openProfileContent();
// The editor over `profileViewmodel` (a ProfileViewmodel), starting from `profile`.
ScreenOpen openEditProfile(QObject *profileViewmodel, const ProfileInfo &profile);
// The older profile screen over `profileVM` (a ProfileViewModel), or over one of its own.
ScreenOpen openOlderProfile(QObject *profileVM = nullptr);

} // namespace ProfileRoutes
