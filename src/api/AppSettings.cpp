#include "api/AppSettings.h"

#include "api/ApiEndpoint.h"

namespace {

AppSettings *installedSettings = nullptr;

} // namespace

AppSettings &AppSettings::shared()
{
    static AppSettings *settings = new AppSettings;
    return installedSettings ? *installedSettings : *settings;
}

void AppSettings::setShared(AppSettings *settings)
{
    installedSettings = settings;
}

AppSettings::AppSettings(AppType appType, std::optional<QString> defaultHost, SettingsStore *store)
    : m_appType(appType), m_host(hostKey(), store),
      m_defaultHost(defaultHost ? std::move(*defaultHost) : ApiEndpoint::shared().host())
{
}

MainTabBarItem AppSettings::selectedTab() const
{
    QMutexLocker locker(&m_mutex);
    return m_selectedTab;
}

void AppSettings::setSelectedTab(MainTabBarItem tab)
{
    QMutexLocker locker(&m_mutex);
    m_selectedTab = tab;
}

QString AppSettings::defaultHost() const
{
    QMutexLocker locker(&m_mutex);
    return m_defaultHost;
}

void AppSettings::setDefaultHost(const QString &host)
{
    QMutexLocker locker(&m_mutex);
    m_defaultHost = host;
}

std::optional<QString> AppSettings::accessToken() const
{
    QMutexLocker locker(&m_mutex);
    return m_accessToken;
}

void AppSettings::setAccessToken(const std::optional<QString> &token)
{
    QMutexLocker locker(&m_mutex);
    m_accessToken = token;
}

std::optional<QString> AppSettings::host() const
{
    return m_host.wrappedValue();
}

void AppSettings::setHost(const std::optional<QString> &host)
{
    m_host.setWrappedValue(host);
}

QString AppSettings::getToken() const
{
    return accessToken().value_or(QString());
}

void AppSettings::setToken(const QString &token)
{
    setAccessToken(token);
}

QString AppSettings::getHost() const
{
    if (std::optional<QString> stored = host())
        return stored->remove(QStringLiteral("https://"));
    return defaultHost();
}
