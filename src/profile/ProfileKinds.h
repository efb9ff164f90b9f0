#pragma once

#include "base/CaseIterable.h"
#include "browse/Categorizable.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>

// Kinds of the profile, achievements and sharing that travel in replies, share targets and outcomes,
// and the profile's tabs. Each has text raw values: jsonEnumValue<Kind>(text) gives the case with that
// raw value (compared exactly) and jsonRawValue(kind) the raw value.
namespace ProfileKinds {
Q_NAMESPACE

enum class AchievementType { badge, certificate };
Q_ENUM_NS(AchievementType)
// What was completed to earn an achievement.
enum class TypeLabel { structurePrimary, test, course, certificate };
Q_ENUM_NS(TypeLabel)

enum class SharePlatform { instagram, linkedIn };
Q_ENUM_NS(SharePlatform)
enum class ShareAlert { success, failed };
Q_ENUM_NS(ShareAlert)

// The kind of an account row on the account-switching screen.
enum class ProfileType { loginUser, switchUser, loggedInUser };
Q_ENUM_NS(ProfileType)
// The tabs of the profile screen.
enum class UserProfileCategory { profileInfo, achievements, settings };
Q_ENUM_NS(UserProfileCategory)
// The profile tabs when the settings tab is not offered.
enum class UserProfileCategoryNoLogout { profileInfo, achievements };
Q_ENUM_NS(UserProfileCategoryNoLogout)
constexpr auto jsonRawValues(AchievementType)
{
    return std::array{JSONRawValue{AchievementType::badge, "badge"},
                      JSONRawValue{AchievementType::certificate, "certificate"}};
}
constexpr auto jsonRawValues(TypeLabel)
{
    return std::array{JSONRawValue{TypeLabel::structurePrimary, "structure_primary"},
                      JSONRawValue{TypeLabel::test, "test"}, JSONRawValue{TypeLabel::course, "course"},
                      JSONRawValue{TypeLabel::certificate, "certificate"}};
}
constexpr auto jsonRawValues(SharePlatform)
{
    return std::array{JSONRawValue{SharePlatform::instagram, "instagram"},
                      JSONRawValue{SharePlatform::linkedIn, "linkedIn"}};
}
constexpr auto jsonRawValues(ShareAlert)
{
    return std::array{JSONRawValue{ShareAlert::success, "success"},
                      JSONRawValue{ShareAlert::failed, "failed"}};
}
constexpr auto jsonRawValues(ProfileType)
{
    return std::array{JSONRawValue{ProfileType::loginUser, "Sign in with"},
                      JSONRawValue{ProfileType::switchUser, "switchUser"},
                      JSONRawValue{ProfileType::loggedInUser, "My account"}};
}
constexpr auto jsonRawValues(UserProfileCategory)
{
    return std::array{JSONRawValue{UserProfileCategory::profileInfo, "profileInfo"},
                      JSONRawValue{UserProfileCategory::achievements, "achievements"},
                      JSONRawValue{UserProfileCategory::settings, "settings"}};
}
constexpr auto jsonRawValues(UserProfileCategoryNoLogout)
{
    return std::array{JSONRawValue{UserProfileCategoryNoLogout::profileInfo, "profileInfo"},
                      JSONRawValue{UserProfileCategoryNoLogout::achievements, "achievements"}};
}

// Titles: the raw value as a sentence, except the profile tabs, which are localised by raw value.
QString title(ProfileType kind);
QString title(UserProfileCategory kind);
QString title(UserProfileCategoryNoLogout kind);
// Every text key a profile tab's title can be: the raw values of UserProfileCategory.
QStringList textKeys();

// A new identity on every read.
QUuid id(ProfileType kind);
// The raw value.
QString id(UserProfileCategory kind);
QString id(UserProfileCategoryNoLogout kind);

QList<ProfileType> allCases(ProfileType);
QList<UserProfileCategory> allCases(UserProfileCategory);
QList<UserProfileCategoryNoLogout> allCases(UserProfileCategoryNoLogout);

// The profile tabs' settable case lists.
struct UserProfileCategoryCases {
    static QList<UserProfileCategory> &allCases();
    static QList<UserProfileCategory> &noLogoutCase();
    static QList<UserProfileCategory> &editCase();
};
struct UserProfileCategoryNoLogoutCases {
    static QList<UserProfileCategoryNoLogout> &editCase();
};
} // namespace ProfileKinds

using ProfileKinds::AchievementType;
using ProfileKinds::ProfileType;
using ProfileKinds::ShareAlert;
using ProfileKinds::SharePlatform;
using ProfileKinds::TypeLabel;
using ProfileKinds::UserProfileCategory;
using ProfileKinds::UserProfileCategoryCases;
using ProfileKinds::UserProfileCategoryNoLogout;
using ProfileKinds::UserProfileCategoryNoLogoutCases;

static_assert(Categorizable<ProfileType> && Categorizable<UserProfileCategory> &&
              Categorizable<UserProfileCategoryNoLogout>);
static_assert(CaseIterable<ProfileType> && CaseIterable<UserProfileCategory> &&
              CaseIterable<UserProfileCategoryNoLogout>);
