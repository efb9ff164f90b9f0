#include "profile/ProfileRoutes.h"

ScreenOpen ProfileRoutes::openProfileContent()
{
    return {ScreenKind::profileContent, {}};
}

ScreenOpen ProfileRoutes::openEditProfile(QObject *profileViewmodel, const ProfileInfo &profile)
{
    return {ScreenKind::editProfile,
            {{EditProfileName::profileViewmodel, QVariant::fromValue(profileViewmodel)},
             {EditProfileName::profileInfo, QVariant::fromValue(profile)}}};
}

ScreenOpen ProfileRoutes::openOlderProfile(QObject *profileVM)
{
    if (!profileVM)
        return {ScreenKind::profile, {}};
    return {ScreenKind::profile, {{OlderProfileName::profileVM, QVariant::fromValue(profileVM)}}};
}
