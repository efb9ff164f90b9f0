#include "app/SignedInHost.h"

#include "api/AppSettings.h"
#include "app/LastActiveSessionViewModel.h"
#include "app/MainViewModel.h"
#include "app/PermissionsViewModel.h"
#include "auth/AuthViewModel.h"
#include "base/Analytics.h"
#include "base/Auth.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "state/AppState.h"

#include <QHash>
#include <QPointer>

SignedInHost::SignedInHost(MainViewModel &mainViewModel, AuthViewModel &authViewModel, QObject *parent)
    : QObject(parent), m_mainViewModel(mainViewModel), m_authViewModel(authViewModel),
      m_permissionsViewModel(new PermissionsViewModel(this)),
      m_lastActiveSessionViewModel(new LastActiveSessionViewModel(this)),
      m_preventScreenshotScreenrecord(ProtectionSettings::preventScreenshotScreenrecord())
{
    if (const std::optional<User> user = Auth::user()) {
        m_userName = (user->firstName + QLatin1Char(' ') + user->lastName).trimmed();
        m_email = user->email;
    }
}

SignedInHost::~SignedInHost() = default;

void SignedInHost::showUser(const QString &userName, const QString &email)
{
    m_userName = userName;
    m_email = email;
}

void SignedInHost::appeared()
{
    Analytics &analytics = Analytics::shared();
    analytics.setUserProperty(AppSettings::shared().getHost(), QStringLiteral("user_domain"));
    analytics.logEvent(QStringLiteral("ROZUDERIVU"), {});
    QPointer<SignedInHost> self(this);
    m_mainViewModel.checkTokenValidityAndRefresh([self] {
        if (self)
            self->continueStartUp();
    });
}

void SignedInHost::continueStartUp()
{
    // Pending learning-time records are uploaded here once the time tracker exists.
    if (!ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue())
        m_mainViewModel.setSelectedMainTabBarItem(MainTabBarItem::home);
    // The update check and the resume-last-course offer join here with their screens.
    if (m_authViewModel.isUserLoggedIn())
        m_lastActiveSessionViewModel->updateLastActiveSession();

    AppState &state = AppState::shared();
    const std::optional<QString> push = state.fromPush();
    const QHash<QString, MainTabBarItem> pushTabs{
        {QStringLiteral("new_courses"), MainTabBarItem::browse},
        {QStringLiteral("new_learning_journal"), MainTabBarItem::myJournal},
        {QStringLiteral("no_learning"), MainTabBarItem::home}};
    if (push && pushTabs.contains(*push)) {
        m_mainViewModel.setSelectedMainTabBarItem(pushTabs.value(*push));
        state.setFromPush(std::nullopt);
    }

    m_permissionsViewModel->getPermissions();
    emit startUpContinued();
}
