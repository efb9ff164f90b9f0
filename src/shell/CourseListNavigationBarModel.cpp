#include "shell/CourseListNavigationBarModel.h"
#include "kit/Console.h"

#include "api/AppSettings.h"
#include "auth/KeychainViewModel.h"
#include "base/AnnouncementsOpener.h"
#include "base/Auth.h"
#include "base/UnseenAnnouncementCount.h"

QString CourseListNavigationBarModel::leftElement(MainTabBarItem tab, bool isMySearchShown)
{
    if (!isMySearchShown && tab == MainTabBarItem::myJournal)
        return titleElement();
    if (tab == MainTabBarItem::home)
        return nameImageElement();
    return {};
}

QStringList CourseListNavigationBarModel::rightElements(MainTabBarItem tab, MyCoursesCategory category,
                                                        bool isMySearchShown)
{
    switch (tab) {
    case MainTabBarItem::home:
        return {searchButtonElement(), bellElement(), profileButtonElement()};
    case MainTabBarItem::mytodos: {
        QStringList elements;
        if (category == MyCoursesCategory::All || category == MyCoursesCategory::Activity ||
            category == MyCoursesCategory::Course)
            elements << (isMySearchShown ? courseSearchElement() : courseSearchButtonElement());
        elements << profileButtonElement();
        return elements;
    }
    case MainTabBarItem::browse:
        return {};
    case MainTabBarItem::myJournal:
        return {profileButtonElement()};
    }
    return {};
}

QString CourseListNavigationBarModel::badgeText(const std::optional<qint64> &unseenCount)
{
    if (!unseenCount || *unseenCount == 0)
        return {};
    return QString::number(*unseenCount);
}

CourseListNavigationBarModel::ProfileTap
CourseListNavigationBarModel::profileTap(AppType edition, const std::optional<User> &user)
{
    if (edition == AppType::quorvex || edition == AppType::release)
        return ProfileTap::switchAccount;
    // Only a list that is there and lacks the permission refuses; the server has the last word.
    if (!Permission::names(Permission::currentList(user), QStringLiteral("view_profile_own"), true))
        return ProfileTap::showAlert;
    return ProfileTap::navigate;
}

CourseListNavigationBarModel::CourseListNavigationBarModel(QObject *parent)
    : CourseListNavigationBarModel(AppSettings::shared().appType(), parent)
{
}

CourseListNavigationBarModel::CourseListNavigationBarModel(AppType edition, QObject *parent)
    : QObject(parent), m_edition(edition)
{
    m_accounts.reload = [](std::function<void()> done) {
        KeychainViewModel::sharedInstance().getValueFromKeychain(done);
    };
    m_accounts.emails = [] { return KeychainViewModel::sharedInstance().emails(); };
    m_accounts.checkUpdates = [] { KeychainViewModel::sharedInstance().checkKeychainUpdates(); };
    followCount();
    connect(&UnseenAnnouncementCount::announcer(), &UnseenAnnouncementCount::installed, this, [this] {
        followCount();
        emit badgeChanged();
    });
}

void CourseListNavigationBarModel::followCount()
{
    disconnect(m_countConnection);
    m_countConnection =
        connect(&UnseenAnnouncementCount::shared(), &UnseenAnnouncementCount::unseenCountChanged, this,
                &CourseListNavigationBarModel::badgeChanged);
}

void CourseListNavigationBarModel::setViewModel(MainViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_viewModelConnections))
        disconnect(connection);
    m_viewModelConnections.clear();
    m_viewModel = viewModel;
    if (viewModel) {
        for (auto signal :
             {&MainViewModel::selectedMainTabBarItemChanged, &MainViewModel::isMySearchShownChanged,
              &MainViewModel::selectedMyCoursesCategoryChanged})
            m_viewModelConnections << connect(viewModel, signal, this,
                                              &CourseListNavigationBarModel::elementsChanged);
    }
    emit viewModelChanged();
    emit elementsChanged();
}

void CourseListNavigationBarModel::setDisplayItem(int item)
{
    if (m_displayItem == item)
        return;
    m_displayItem = item;
    emit displayItemChanged();
}

void CourseListNavigationBarModel::setShowAlert(bool show)
{
    if (m_showAlert == show)
        return;
    m_showAlert = show;
    emit showAlertChanged();
}

void CourseListNavigationBarModel::setNavigate(bool navigate)
{
    if (m_navigate == navigate)
        return;
    m_navigate = navigate;
    emit navigateChanged();
}

void CourseListNavigationBarModel::setNavToAnnouncement(bool nav)
{
    if (m_navToAnnouncement == nav)
        return;
    m_navToAnnouncement = nav;
    emit navToAnnouncementChanged();
}

QString CourseListNavigationBarModel::leftElement() const
{
    if (!m_viewModel)
        return {};
    return leftElement(m_viewModel->selectedMainTabBarItem(), m_viewModel->isMySearchShown());
}

QStringList CourseListNavigationBarModel::rightElements() const
{
    if (!m_viewModel)
        return {};
    return rightElements(m_viewModel->selectedMainTabBarItem(), m_viewModel->selectedMyCoursesCategory(),
                         m_viewModel->isMySearchShown());
}

QString CourseListNavigationBarModel::badgeText() const
{
    return badgeText(UnseenAnnouncementCount::shared().unseenCount());
}

QUrl CourseListNavigationBarModel::userImage() const
{
    const std::optional<User> user = readUser();
    return user && user->image ? *user->image : QUrl();
}

void CourseListNavigationBarModel::setUserReader(std::function<std::optional<User>()> reader)
{
    m_userReader = std::move(reader);
    emit userImageChanged();
}

void CourseListNavigationBarModel::setAccounts(Accounts accounts)
{
    m_accounts = std::move(accounts);
}

std::optional<User> CourseListNavigationBarModel::readUser() const
{
    return m_userReader ? m_userReader() : Auth::user();
}

void CourseListNavigationBarModel::toggleGlobalSearch()
{
    if (m_viewModel)
        m_viewModel->setIsGlobalSearchShown(!m_viewModel->isGlobalSearchShown());
}

void CourseListNavigationBarModel::showCourseSearch()
{
    if (m_viewModel)
        m_viewModel->setIsMySearchShown(true);
}

void CourseListNavigationBarModel::openAnnouncements()
{
    setNavToAnnouncement(true);
    Console::print(lcShell, QStringLiteral("nav to announcement list"));
    QPointer<CourseListNavigationBarModel> self(this);
    AnnouncementsOpener::shared().openAnnouncements([self] {
        if (self)
            self->setNavToAnnouncement(false);
    });
}

void CourseListNavigationBarModel::openProfile()
{
    switch (profileTap(m_edition, readUser())) {
    case ProfileTap::showAlert:
        setShowAlert(true);
        break;
    case ProfileTap::navigate:
        setNavigate(true);
        break;
    case ProfileTap::switchAccount:
        switchAccount();
        break;
    }
}

void CourseListNavigationBarModel::switchAccount()
{
    QPointer<CourseListNavigationBarModel> self(this);
    m_accounts.reload([self] {
        if (!self)
            return;
        if (self->m_accounts.emails().isEmpty())
            self->m_accounts.checkUpdates();
        else
            self->setDisplayItem(0);
    });
}
