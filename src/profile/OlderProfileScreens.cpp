#include "profile/OlderProfileScreens.h"

#include "base/LocalizationManager.h"
#include "base/SelectedLanguage.h"
#include "base/ZvUserDefault.h"
#include "browse/CategorySelectorModel.h"
#include "profile/OlderProfileViewModel.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfilePages.h"
#include "profile/ProfileRoutes.h"
#include "ui/KeyboardHandling.h"
#include "ui/ViewState.h"

QList<UserProfileCategory> OlderProfileRules::tabs(AppType edition, bool editing)
{
    if (editing)
        return UserProfileCategoryCases::editCase();
    switch (edition) {
    case AppType::quorvex:
    case AppType::release:
        return UserProfileCategoryCases::noLogoutCase();
    case AppType::velmoraDemo:
    case AppType::velmoraDev:
    case AppType::velmoraRelease:
        break;
    }
    return {};
}

OlderProfileRules::BarConfiguration OlderProfileRules::bar(UserProfileCategory tab, bool editing)
{
    BarConfiguration bar;
    switch (tab) {
    case UserProfileCategory::profileInfo:
        bar.title = editing ? QStringLiteral("editProfile") : QStringLiteral("profile");
        bar.showRightButton = !editing;
        bar.showLanguagePicker = !editing;
        bar.right = RightAction::editInformation;
        break;
    case UserProfileCategory::achievements:
        bar.title = editing ? QStringLiteral("editProfile") : QStringLiteral("profile");
        bar.showRightButton = !editing;
        bar.showLanguagePicker = true;
        bar.right = RightAction::editAchievements;
        break;
    case UserProfileCategory::settings:
        bar.title = QStringLiteral("profile");
        bar.showLanguagePicker = true;
        bar.left = LeftAction::closeFromSettings;
        break;
    }
    return bar;
}

std::optional<float> OlderProfileRules::creditBadge(const ProfileInfo &profile)
{
    const float value = profile.convertCreditScoreToFloat();
    if (value == 0.0f)
        return std::nullopt;
    return value;
}

QString OlderProfileRules::uploadUrlKey()
{
    return QStringLiteral("profileUploadUrl");
}

QString OlderProfileRules::defaultUploadUrl()
{
    return QStringLiteral("https://files.brantholm.example/api/FileUpload/UploadFiles");
}

QString OlderProfileRules::uploadUrl()
{
    return ZvUserDefault<QString>(defaultUploadUrl(), uploadUrlKey()).wrappedValue();
}

namespace {

ProfileInfo profileOf(const QVariant &value)
{
    return value.canConvert<ProfileInfo>() ? value.value<ProfileInfo>() : ProfileInfo::sample();
}

} // namespace

QString OlderProfileScreens::page(int viewState)
{
    switch (ViewStateCase::Case(viewState)) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return QStringLiteral("profile");
    case ViewStateCase::failure:
        return QStringLiteral("failure");
    case ViewStateCase::noData:
        return QStringLiteral("noData");
    case ViewStateCase::loading:
        return QStringLiteral("loading");
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    return QString();
}

QVariantMap OlderProfileScreens::bar(int tab, bool editing)
{
    using namespace OlderProfileRules;
    const BarConfiguration bar = OlderProfileRules::bar(UserProfileCategory(tab), editing);
    return {{QStringLiteral("title"), qtTrId(bar.title.toLatin1().constData())},
            {QStringLiteral("showLeftButton"), bar.showLeftButton},
            {QStringLiteral("showRightButton"), bar.showRightButton},
            {QStringLiteral("showLanguagePicker"), bar.showLanguagePicker},
            {QStringLiteral("closesFromSettings"), bar.left == LeftAction::closeFromSettings},
            {QStringLiteral("editsAchievements"), bar.right == RightAction::editAchievements}};
}

int OlderProfileScreens::offset(int tab, int selectedTab)
{
    return offsetMultiplier(UserProfileCategory(tab), UserProfileCategory(selectedTab));
}

double OlderProfileScreens::creditBadge(const QVariant &profile)
{
    return OlderProfileRules::creditBadge(profileOf(profile)).value_or(0.0f);
}

QVariantMap OlderProfileScreens::basicDetail(const QVariant &profile)
{
    const QVariantMap identity = ProfileScreens::identity(profile);
    return {{QStringLiteral("name"), identity.value(QStringLiteral("name"))},
            {QStringLiteral("email"), identity.value(QStringLiteral("email"))},
            {QStringLiteral("imageUrl"), identity.value(QStringLiteral("imageUrl"))},
            {QStringLiteral("jobTitle"), identity.value(QStringLiteral("jobTitle"))}};
}

QVariantMap OlderProfileScreens::information(const QVariant &value)
{
    const ProfileInfo profile = profileOf(value);
    QVariantMap rows = ProfileScreens::identity(value);
    // Only the first manager and the first group.
    rows.insert(QStringLiteral("manager"),
                profile.reportingManager.isEmpty() ? QString() : profile.reportingManager.constFirst().name);
    const QList<Department> groups = profile.belongsToGroup.value_or(QList<Department>());
    rows.insert(QStringLiteral("group"), groups.isEmpty() ? QString() : groups.constFirst().name);
    rows.insert(QStringLiteral("mentors"), profile.mentorsString());
    return rows;
}

bool OlderProfileScreens::saveEdits(ProfileViewModel *viewModel, ExpertiseTagEditor *tags,
                                    const QString &tempText)
{
    if (!viewModel || viewModel->isLoading())
        return false;
    viewModel->setProfileInfo(ProfileEditorRules::edited(
        viewModel->profileInfo(), tags ? std::optional<QList<Department>>(tags->tempTags()) : std::nullopt,
        tempText));
    viewModel->updateProfile();
    return true;
}

QString OlderProfileScreens::currentLanguage()
{
    return rawValue(LocalizationManager::shared().language());
}

QVariantMap OlderProfileScreens::olderProfile(QObject *profileVM)
{
    return ProfileRoutes::openOlderProfile(profileVM).arguments;
}

OlderInfoKeyboardPadding::OlderInfoKeyboardPadding(QObject *parent)
    : QObject(parent), m_publisher(new KeyboardHeightPublisher(this))
{
    connect(m_publisher, &KeyboardHeightPublisher::keyboardHeight, this, [this](qreal height) {
        const qreal padding = height > 0 ? height + startingPadding : 0;
        if (padding == m_padding)
            return;
        m_padding = padding;
        emit paddingChanged();
    });
}

OlderProfileTabs::OlderProfileTabs(QObject *parent)
    : QObject(parent), m_categories(new CategorySelectorModel(this))
{
    rebuild();
}

void OlderProfileTabs::setEdition(int edition)
{
    if (edition < int(AppType::quorvex) || edition > int(AppType::velmoraRelease) ||
        edition == int(m_edition))
        return;
    m_edition = AppType(edition);
    rebuild();
    emit editionChanged();
}

void OlderProfileTabs::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    rebuild();
    emit editingChanged();
}

void OlderProfileTabs::setSelected(int tab)
{
    if (tab < 0 || tab > int(UserProfileCategory::settings) || tab == int(m_selected))
        return;
    m_selected = UserProfileCategory(tab);
    const qsizetype index = m_tabs.indexOf(m_selected);
    if (index >= 0)
        m_categories->setCurrentIndex(int(index));
    emit selectedChanged();
}

int OlderProfileTabs::tabAt(int index) const
{
    return index >= 0 && index < m_tabs.size() ? int(m_tabs.at(index)) : -1;
}

void OlderProfileTabs::rebuild()
{
    m_tabs = OlderProfileRules::tabs(m_edition, m_editing);
    QList<CategorySelectorModel::Entry> entries;
    for (UserProfileCategory tab : m_tabs)
        entries.append({ProfileKinds::title(tab), ProfileKinds::id(tab), true});
    m_categories->setEntries(entries);
    m_categories->setCurrentIndex(int(std::max<qsizetype>(0, m_tabs.indexOf(m_selected))));
}
