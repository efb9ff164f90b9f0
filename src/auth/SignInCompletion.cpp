#include "auth/SignInCompletion.h"

#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "auth/KeychainViewModel.h"
#include "base/AppGroupStore.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"

#include <QDateTime>

QString SignInCompletion::languageCode(const std::optional<QString> &language)
{
    static const QStringList known{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("hi")};
    return language && known.contains(*language) ? *language : QStringLiteral("en");
}

void SignInCompletion::store(const User &user) const
{
    Auth::setUser(user);
    // The sign-in went to the endpoint as it is now: that is the session's server.
    ApiEndpoint::shared().adoptAsSessionServer();
    SettingsStore &defaults = SettingsStore::standard();
    defaults.setValue(StoredKeys::currentLanguage(), languageCode(user.language));
    defaults.setValue(StoredKeys::disableCourseListReload(), false);
    if (writesRefreshDate)
        defaults.setValue(StoredKeys::lastRefreshDate(), QDateTime::currentDateTimeUtc());
    if (user.webUrl)
        defaults.setValue(StoredKeys::baseUrl(), *user.webUrl);
    else
        defaults.remove(StoredKeys::baseUrl());
    if (handOff) {
        AppGroupStore suite(AppGroupStore::partnerEdition(), appGroupRoot);
        if (suite.isOpen())
            suite.setValue(StoredKeys::sharedBaseURL(),
                           KeychainViewModel::bareHost(AppSettings::shared().getHost()));
    }
}
