#include "auth/IdentityClientSettings.h"

#include "base/ZvUserDefault.h"
#include "state/AppState.h"

namespace IdentityClientSettings {

QString microsoftClientIdKey()
{
    return QStringLiteral("microsoftClientID");
}

QString microsoftAuthorityKey()
{
    return QStringLiteral("microsoftAuthority");
}

QString microsoftScopesKey()
{
    return QStringLiteral("microsoftScopes");
}

QString googleClientIdKey()
{
    return QStringLiteral("googleClientID");
}

QString googleAuthorizationUrlKey()
{
    return QStringLiteral("googleAuthorizationURL");
}

QString googleTokenUrlKey()
{
    return QStringLiteral("googleTokenURL");
}

QString googleScopesKey()
{
    return QStringLiteral("googleScopes");
}

QString apiOrigin()
{
    return QStringLiteral("https://") + AppState::shared().apiAuthority();
}

QString microsoftClientId()
{
    return ZvUserDefault<QString>(QString::fromLatin1(demoMicrosoftClientId), microsoftClientIdKey())
        .wrappedValue();
}

QString microsoftAuthority()
{
    const QString demo =
        apiOrigin() + QStringLiteral("/oauth/microsoft/") + QLatin1String(demoMicrosoftTenant);
    return ZvUserDefault<QString>(demo, microsoftAuthorityKey()).wrappedValue();
}

QStringList microsoftScopes()
{
    return ZvUserDefault<QStringList>(QStringList{QStringLiteral("user.read")}, microsoftScopesKey())
        .wrappedValue();
}

namespace {
QUrl belowAuthority(const QUrl &authority, const QString &path)
{
    QUrl url = authority;
    QString base = authority.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    return url;
}
} // namespace

QUrl microsoftAuthorizationUrl(const QUrl &authority)
{
    return belowAuthority(authority, QStringLiteral("/oauth2/v2.0/authorize"));
}

QUrl microsoftTokenUrl(const QUrl &authority)
{
    return belowAuthority(authority, QStringLiteral("/oauth2/v2.0/token"));
}

IdentityClientConfiguration google()
{
    const QString origin = apiOrigin();
    IdentityClientConfiguration configuration;
    configuration.clientId =
        ZvUserDefault<QString>(QString::fromLatin1(demoGoogleClientId), googleClientIdKey()).wrappedValue();
    configuration.authorizationUrl =
        QUrl(ZvUserDefault<QString>(origin + QStringLiteral("/oauth/google/o/oauth2/v2/auth"),
                                    googleAuthorizationUrlKey())
                 .wrappedValue());
    configuration.tokenUrl =
        QUrl(ZvUserDefault<QString>(origin + QStringLiteral("/oauth/google/token"), googleTokenUrlKey())
                 .wrappedValue());
    configuration.scopes =
        ZvUserDefault<QStringList>(
            QStringList{QStringLiteral("openid"), QStringLiteral("email"), QStringLiteral("profile")},
            googleScopesKey())
            .wrappedValue();
    return configuration;
}

QString linkedInOriginKey()
{
    return QStringLiteral("linkedInOAuthOrigin");
}

namespace {
QUrl &processLinkedInOrigin()
{
    static QUrl origin;
    return origin;
}
} // namespace

void setLinkedInOriginForProcess(const QUrl &origin)
{
    processLinkedInOrigin() = origin;
}

QUrl linkedInOrigin()
{
    if (!processLinkedInOrigin().isEmpty())
        return processLinkedInOrigin();
    return QUrl(ZvUserDefault<QString>(QString::fromLatin1(linkedInDefaultOrigin), linkedInOriginKey())
                    .wrappedValue());
}

} // namespace IdentityClientSettings
