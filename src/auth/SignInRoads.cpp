#include "auth/SignInRoads.h"

#include "auth/BrowserOpener.h"
#include "auth/TokenPayload.h"
#include "base/PushTokenSource.h"

#include <QJsonDocument>
#include <QJsonObject>

API PasswordSignIn::request()
{
    credential.device_token = PushTokenSource::shared().currentToken();
    return API::login(credential);
}

API EmailCodeSignIn::requestCode() const
{
    return API::getGeneratedCode(codeRequest);
}

API EmailCodeSignIn::verify(const QString &code, const QString &email)
{
    verification.code = code;
    verification.email = email;
    verification.device_token = PushTokenSource::shared().currentToken();
    return API::verifyLoginCode(verification);
}

bool MicrosoftSignIn::configure(QString *problem)
{
    context.reset();
    const QString authorityText = IdentityClientSettings::microsoftAuthority();
    const QUrl authority(authorityText, QUrl::StrictMode);
    if (authorityText.isEmpty() || !authority.isValid()) {
        *problem = QStringLiteral("Unable to create authority URL");
        return false;
    }
    QString reason;
    if (authority.scheme() != QLatin1String("https") || authority.host().isEmpty() ||
        authority.path().size() < 2)
        reason = QStringLiteral("the authority must be an HTTPS URL that names the tenant");
    else if (IdentityClientSettings::microsoftClientId().isEmpty())
        reason = QStringLiteral("no client id is set");
    if (!reason.isEmpty()) {
        *problem = QStringLiteral("Unable to initialise the Microsoft sign-in client: ") + reason;
        return false;
    }
    IdentityClientConfiguration configuration;
    configuration.clientId = IdentityClientSettings::microsoftClientId();
    configuration.authorizationUrl = IdentityClientSettings::microsoftAuthorizationUrl(authority);
    configuration.tokenUrl = IdentityClientSettings::microsoftTokenUrl(authority);
    // The identity token and the account name come with these, as the Microsoft sign-in client adds
    // them to every request.
    configuration.scopes = QStringList{QStringLiteral("openid"), QStringLiteral("profile")} +
                           IdentityClientSettings::microsoftScopes();
    configuration.scopes.removeDuplicates();
    context = configuration;
    return true;
}

API MicrosoftSignIn::request(const QString &accessToken, const QString &idToken)
{
    tokens.accessToken = accessToken;
    tokens.idToken = idToken;
    return API::loginWithMicrosoft(tokens);
}

QString MicrosoftSignIn::accountName(const QString &idToken)
{
    const auto payload = tokenPayload(idToken);
    const QString name = payload ? payload->value(QLatin1String("preferred_username")).toString() : QString();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

API GoogleSignIn::request()
{
    credential.device_token = PushTokenSource::shared().currentToken();
    return API::googleSignIn(credential);
}

void IdentityProviderPage::start(const IdentityClientConfiguration &configuration, Success success,
                                 Failure failure)
{
    if (OAuthSignIn *previous = m_attempt) {
        disconnect(previous, nullptr, this, nullptr);
        previous->cancel();
        previous->deleteLater();
        m_attempt = nullptr;
    }
    auto *attempt = new OAuthSignIn(configuration, BrowserOpener::shared(), m_timeout, this);
    m_attempt = attempt;
    connect(attempt, &OAuthSignIn::succeeded, this,
            [this, attempt, success](const QString &accessToken, const QString &idToken) {
                end(attempt);
                success(accessToken, idToken);
            });
    connect(attempt, &OAuthSignIn::failed, this,
            [this, attempt, failure](OAuthSignIn::Failure kind, const QString &description) {
                end(attempt);
                failure(kind, description);
            });
    emit runningChanged();
    attempt->start();
}

void IdentityProviderPage::cancel()
{
    if (m_attempt)
        m_attempt->cancel();
}

void IdentityProviderPage::end(OAuthSignIn *attempt)
{
    attempt->deleteLater();
    if (m_attempt != attempt)
        return;
    m_attempt = nullptr;
    emit runningChanged();
}
