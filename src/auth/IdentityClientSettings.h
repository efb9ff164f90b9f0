#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What the app needs to run one provider's authorisation-code sign-in.
struct IdentityClientConfiguration {
    QString clientId;
    QUrl authorizationUrl;
    QUrl tokenUrl;
    // Sent space-separated as "scope".
    QStringList scopes;
};

// The Microsoft and Google registrations of the app, kept in the settings store so that a deployment
// can point them at its own tenant and client ids. Left unset, they name the demo identity provider
// that the demo server runs on the configured API host and port.
namespace IdentityClientSettings {
QString microsoftClientIdKey();
QString microsoftAuthorityKey();
QString microsoftScopesKey();
QString googleClientIdKey();
QString googleAuthorizationUrlKey();
QString googleTokenUrlKey();
QString googleScopesKey();

// "https://" with the configured API host and port.
QString apiOrigin();

QString microsoftClientId();
// The tenant's authority; the endpoints hang below it as on the Microsoft identity platform.
QString microsoftAuthority();
// What the app asks for; the client adds "openid" and "profile" itself, as the Microsoft sign-in
// client does.
QStringList microsoftScopes();
QUrl microsoftAuthorizationUrl(const QUrl &authority);
QUrl microsoftTokenUrl(const QUrl &authority);

IdentityClientConfiguration google();

// Where LinkedIn's sign-in and token endpoints are served: LinkedIn's own host unless a deployment,
// the run command or a test points the setting at another (the demo identity provider).
QString linkedInOriginKey();
QUrl linkedInOrigin();
// A run's own LinkedIn host (--linkedin-origin), over the setting, never written to it; an empty
// address puts the setting back.
void setLinkedInOriginForProcess(const QUrl &origin);
inline constexpr auto linkedInDefaultOrigin = "https://www.linkedin.com";

// The demo registrations, also seeded into the demo server.
inline constexpr auto demoMicrosoftClientId = "5d2c8f3a-7b41-4e96-a0d8-3c9e1f6b2a74";
inline constexpr auto demoMicrosoftTenant = "b8e1f0c2-4d7a-4f3b-9c6e-2a5d8e7f1b30";
inline constexpr auto demoGoogleClientId = "velmora-demo.apps.googleusercontent.com";
} // namespace IdentityClientSettings
