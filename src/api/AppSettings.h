#pragma once

#include "base/AppType.h"
#include "base/MainTabBarItem.h"
#include "base/ZvCodableUserDefault.h"

#include <QMutex>
#include <QString>

#include <optional>

// Process-wide settings of the API layer: the edition of this build, the host requests go to outside
// the standalone edition, a host chosen at run time (kept across launches under "host"), the partner
// platform's access token for this run only, and a selected bottom tab.
class AppSettings {
public:
    static QString hostKey() { return QStringLiteral("host"); }

    // The one instance, created on first use with this build's edition and the current API host.
    static AppSettings &shared();
    // Tests install their own; nullptr puts the process's own back.
    static void setShared(AppSettings *settings);

    // A default host left out is the API endpoint's current host; a store left out is the profile's.
    explicit AppSettings(AppType appType = builtAppType(), std::optional<QString> defaultHost = std::nullopt,
                         SettingsStore *store = nullptr);
    AppSettings(const AppSettings &) = delete;
    AppSettings &operator=(const AppSettings &) = delete;

    MainTabBarItem selectedTab() const;
    void setSelectedTab(MainTabBarItem tab);

    // Taken once, at creation: a later change of the API host does not reach it.
    QString defaultHost() const;
    void setDefaultHost(const QString &host);

    // Memory only: lost when the process ends.
    std::optional<QString> accessToken() const;
    void setAccessToken(const std::optional<QString> &token);

    // The stored host, read from the settings on every access; absent when nothing decodes there.
    std::optional<QString> host() const;
    // Stores the host as a JSON text; absent removes it.
    void setHost(const std::optional<QString> &host);

    // Fixed when the build is made.
    AppType appType() const { return m_appType; }

    // The partner token, or the empty text when there is none. Sign-out sets the empty text.
    QString getToken() const;
    void setToken(const QString &token);

    // The stored host with every "https://" taken out (the stored value stays as it is); without one,
    // the default host.
    QString getHost() const;

private:
    const AppType m_appType;
    ZvCodableUserDefault<QString> m_host;
    // Read on the main thread and on the HTTP client's threads (token refresh).
    mutable QMutex m_mutex;
    MainTabBarItem m_selectedTab = MainTabBarItem::home;
    QString m_defaultHost;
    std::optional<QString> m_accessToken;
};
