#include "profile/ProfilePages.h"

#include "auth/AuthViewModel.h"
#include "base/DeliveredNotifications.h"
#include "profile/OlderProfileViewModel.h"
#include "profile/ProfileCards.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfileRoutes.h"
#include "profile/ProfileViewmodel.h"
#include "ui/SplashPictures.h"

#include <QUrl>

using namespace ProfileCardRules;

namespace {

QVariantMap tagOf(const Department &tag)
{
    // A tag without a rating is drawn as rating 0.
    return {{QStringLiteral("id"), tag.id},
            {QStringLiteral("name"), tag.name},
            {QStringLiteral("isSelected"), tag.isSelected.value_or(false)},
            {QStringLiteral("rating"), tag.rating.value_or(0)}};
}

template <class Named> QStringList namesOf(const QList<Named> &list)
{
    QStringList names;
    for (const Named &item : list)
        names.append(item.name);
    return names;
}

std::optional<LeaderBoardRankModel> rankOf(const QVariant &value)
{
    if (!value.canConvert<LeaderBoardRankModel>())
        return std::nullopt;
    return value.value<LeaderBoardRankModel>();
}

} // namespace

ScreenArguments ProfilePages::editProfileArguments()
{
    using namespace ProfileRoutes::EditProfileName;
    return {ScreenArgument::of<ProfileViewmodel *>(profileViewmodel),
            ScreenArgument::of<ProfileInfo>(profileInfo)};
}

ScreenArguments ProfilePages::olderProfileArguments()
{
    using namespace ProfileRoutes::OlderProfileName;
    return {ScreenArgument::of<ProfileViewModel *>(profileVM, ScreenArgument::Need::optional)};
}

void ProfilePages::registerProfileScreens(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::profileContent,
                          QUrl(QStringLiteral("qrc:/Velmora/ProfileContentView.qml")), ScreenArguments());
    registry.registerKind(ScreenKind::editProfile, QUrl(QStringLiteral("qrc:/Velmora/EditProfileView.qml")),
                          editProfileArguments());
    registry.registerKind(ScreenKind::profile, QUrl(QStringLiteral("qrc:/Velmora/ProfileView.qml")),
                          olderProfileArguments());
}

QVariantMap ProfileScreens::identity(const QVariant &value)
{
    const ProfileInfo profile =
        value.canConvert<ProfileInfo>() ? value.value<ProfileInfo>() : ProfileInfo::sample();
    QVariantList tags;
    for (const Department &tag : profile.expertiseTags)
        tags.append(tagOf(tag));
    return {{QStringLiteral("name"), profile.name},
            {QStringLiteral("email"), profile.email},
            {QStringLiteral("imageUrl"), pictureAddress(profile.imageUrl)},
            {QStringLiteral("jobTitle"), jobTitleLine(profile)},
            {QStringLiteral("creditScore"), profile.creditScore.value_or(QString())},
            {QStringLiteral("managers"), joinedNames(namesOf(profile.reportingManager))},
            {QStringLiteral("hasGroups"), profile.belongsToGroup.has_value()},
            {QStringLiteral("groups"),
             joinedNames(namesOf(profile.belongsToGroup.value_or(QList<Department>())))},
            {QStringLiteral("mentors"), pairedLines(namesOf(profile.mentors))},
            {QStringLiteral("rated"), profile.kekaEnabled.value_or(false)},
            {QStringLiteral("tags"), tags},
            {QStringLiteral("hasDescription"), profile.description.has_value()},
            {QStringLiteral("description"), profile.description.value_or(QString())}};
}

bool ProfileScreens::showsRankCard(const QVariant &rank)
{
    return ProfileCardRules::showsRankCard(rankOf(rank));
}

QVariantList ProfileScreens::rankRows(const QVariant &value)
{
    const std::optional<LeaderBoardRankModel> rank = rankOf(value);
    if (!ProfileCardRules::showsRankCard(rank))
        return {};
    const auto row = [](const LeaderBoardGroup &group, bool fromParentGroup) {
        return QVariantMap{{QStringLiteral("badge"), rankBadge(group.rank)},
                           {QStringLiteral("title"), rankTitle(group.name)},
                           {QStringLiteral("fromParentGroup"), fromParentGroup}};
    };
    return {row(*rank->organization, true), row(*rank->group, false)};
}

bool ProfileScreens::showsBadgeCard(ProfileViewmodel *viewModel)
{
    return viewModel && ProfileCardRules::showsBadgeCard(viewModel->recentAchievements());
}

QVariantList ProfileScreens::badgeRows(ProfileViewmodel *viewModel)
{
    QVariantList rows;
    if (!viewModel)
        return rows;
    for (const RecentAchievements &badge : viewModel->recentAchievements())
        rows.append(QVariantMap{{QStringLiteral("name"), badge.name.value_or(QString())},
                                {QStringLiteral("imageUrl"), pictureAddress(badge.imageUrl)},
                                {QStringLiteral("earnedLine"), earnedLine(badge)}});
    return rows;
}

QString ProfileScreens::versionText()
{
    return SplashPictures::versionText();
}

bool ProfileScreens::mayEdit()
{
    return ProfileCardRules::mayEdit();
}

QVariantMap ProfileScreens::alert(int kind)
{
    const AlertContent content = alertContent(EditProfilePermissionAlert(kind));
    return {{QStringLiteral("title"), content.title},
            {QStringLiteral("message"), content.message},
            {QStringLiteral("twoButtons"), content.twoButtons},
            {QStringLiteral("confirmText"), content.confirmText},
            {QStringLiteral("cancelText"), content.cancelText},
            {QStringLiteral("signsOut"), content.signsOut}};
}

ProfileSignOut::ProfileSignOut(QObject *parent) : QObject(parent), m_auth(new AuthViewModel(this)) {}

ProfileSignOut::~ProfileSignOut() = default;

void ProfileSignOut::signOut()
{
    DeliveredNotifications::shared().removeDeliveredNotifications();
    m_auth->StandaloneLogout();
}

QVariantMap ProfileScreens::profileContent()
{
    return ProfileRoutes::openProfileContent().arguments;
}

QVariantMap ProfileScreens::editProfile(QObject *profileViewmodel, const QVariant &profile)
{
    const ProfileInfo shown =
        profile.canConvert<ProfileInfo>() ? profile.value<ProfileInfo>() : ProfileInfo::sample();
    return ProfileRoutes::openEditProfile(profileViewmodel, shown).arguments;
}

bool ProfileScreens::showsTagEditor(const QVariant &profile)
{
    return profile.canConvert<ProfileInfo>() &&
           ProfileEditorRules::showsTagEditor(profile.value<ProfileInfo>());
}

bool ProfileScreens::saveEdits(ProfileViewmodel *viewModel, ExpertiseTagEditor *tags, const QString &tempText)
{
    if (!viewModel || viewModel->isUpdating())
        return false;
    if (const std::optional<ProfileInfo> &profile = viewModel->profile())
        viewModel->setProfile(ProfileEditorRules::edited(
            *profile, tags ? std::optional<QList<Department>>(tags->tempTags()) : std::nullopt, tempText));
    viewModel->updateProfile();
    return true;
}
