#include "auth/AuthViewModel.h"

#include "ui/PublishedValue.h"

#include "api/API.h"
#include "api/AppSettings.h"
#include "api/ServiceCalls.h"
#include "auth/BrowserOpener.h"
#include "auth/ForgotPassword.h"
#include "auth/KeychainViewModel.h"
#include "auth/PushQuery.h"
#include "auth/UserLogout.h"
#include "base/Analytics.h"
#include "base/AppGroupStore.h"
#include "base/Auth.h"
#include "base/PushTokenSource.h"
#include "base/RootRebuilder.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

QString localized(const char *key)
{
    return qtTrId(key);
}

// The payload of a JSON Web Token, read without checking the signature: the server checks the tokens
// it is sent; here a payload only labels things (an analytics event, an account name).
std::optional<QJsonObject> tokenPayload(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    const auto payload = QByteArray::fromBase64Encoding(
        parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    if (!payload)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*payload);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<QDateTime> tokenExpiry(const QString &token)
{
    const auto payload = tokenPayload(token);
    const QJsonValue expiry = payload ? payload->value(QLatin1String("exp")) : QJsonValue();
    if (!expiry.isDouble())
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(qint64(expiry.toDouble()), Qt::UTC);
}

// The account name the Microsoft identity platform puts in its identity token.
QString accountName(const QString &idToken)
{
    const auto payload = tokenPayload(idToken);
    const QString name = payload ? payload->value(QLatin1String("preferred_username")).toString() : QString();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

} // namespace

AuthViewModel::FailureOutcome AuthViewModel::signInFailureOutcome(Road road, int status)
{
    FailureOutcome outcome;
    if (status == 401) {
        outcome.clearsUser = true;
        outcome.alert = ActiveAlert::invalidCredentials;
    } else if (status == 402) {
        // A refused account on the single-sign-on roads; the other roads only show the text.
        if (road == Road::microsoft || road == Road::google) {
            outcome.clearsUser = true;
            outcome.alert = ActiveAlert::userNotAuthorized;
        }
    } else if (status == 403) {
        outcome.clearsUser = true;
        outcome.setsInactive = true;
    } else if (status == 404) {
        if (road == Road::google) {
            outcome.clearsUser = true;
            outcome.alert = ActiveAlert::loginFailed;
        }
    } else if (status == 405) {
        if (road == Road::codeVerification) {
            outcome.clearsUser = true;
            outcome.setsInvalidOTP = true;
        }
    } else if (status >= 500) {
        outcome.clearsUser = true;
        outcome.alert = ActiveAlert::loginFailed;
    }
    return outcome;
}

QString AuthViewModel::languageCode(const std::optional<QString> &language)
{
    static const QStringList known{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("hi")};
    return language && known.contains(*language) ? *language : QStringLiteral("en");
}

AuthViewModel::AuthViewModel(QObject *parent) : AuthViewModel(Environment(), parent) {}

AuthViewModel::AuthViewModel(Environment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment))
{
    m_isUserLoggedIn = Auth::user().has_value();
    initMSAL();
    loadCurrentAccount();
}

AuthViewModel::~AuthViewModel() = default;

AppSettings &AuthViewModel::settings() const
{
    return m_environment.settings ? *m_environment.settings : AppSettings::shared();
}

AppState &AuthViewModel::appState() const
{
    return m_environment.appState ? *m_environment.appState : AppState::shared();
}

void AuthViewModel::raiseSessionAlert(ActiveAlert alert)
{
    KeychainViewModel::sharedInstance().raiseAlert(alert);
    emit sessionAlert(alert);
}

void AuthViewModel::clearUser()
{
    Auth::setUser(std::nullopt);
}

void AuthViewModel::toggleLoadingAnimationWithAnimation()
{
    setIsLoadingAnimationPresented(!m_isLoadingAnimationPresented);
}

void AuthViewModel::handleSignInFailure(Road road, const ServiceError &error, std::optional<int> status)
{
    setLoginErrorMessage(error.localizedDescription());
    if (!status)
        return;
    const FailureOutcome outcome = signInFailureOutcome(road, *status);
    if (outcome.clearsUser)
        clearUser();
    if (outcome.setsInactive)
        setIsInactive(true);
    if (outcome.setsInvalidOTP)
        setIsInvalidOTP(true);
    if (outcome.alert)
        raiseSessionAlert(*outcome.alert);
}

void AuthViewModel::completeSignIn(const User &user, bool writesRefreshDate)
{
    Auth::setUser(user);
    SettingsStore &defaults = SettingsStore::standard();
    defaults.setValue(QStringLiteral("currentLanguage"), languageCode(user.language));
    if (writesRefreshDate)
        defaults.setValue(QStringLiteral("lastRefreshDate"), QDateTime::currentDateTimeUtc());
    setIsUserLoggedIn(true);
    emit didLogin(true);
    emit changedLanguage(true);
    defaults.setValue(QStringLiteral("disableCourseListReload"), false);
    appState().toggleLoginChanged();
    if (user.webUrl)
        defaults.setValue(QStringLiteral("BaseUrl"), *user.webUrl);
    else
        defaults.remove(QStringLiteral("BaseUrl"));
}

void AuthViewModel::login()
{
    if (!m_credential.isValid()) {
        setLoginErrorMessage(localized("invalidEmailOrPassword"));
        setIsLoginAlertPresented(!m_isLoginAlertPresented);
        return;
    }
    setIsLoadingAnimationPresented(true);
    m_credential.device_token = PushTokenSource::shared().currentToken();
    sendSignIn(API::login(m_credential), Road::password, true);
}

void AuthViewModel::sendSignIn(const API &route, Road road, bool writesRefreshDate)
{
    QPointer<AuthViewModel> self(this);
    Service::urlResult<User>(
        route, true,
        [self, road, writesRefreshDate](Result<User, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            // The code check leaves the deactivation banner as it is.
            if (road != Road::codeVerification)
                self->setIsInactive(false);
            self->setIsLoadingAnimationPresented(false);
            if (result.isFailure())
                self->handleSignInFailure(road, result.error(), status);
            else
                self->completeSignIn(result.value(), writesRefreshDate);
        });
}

void AuthViewModel::generateLoginCode(bool isFromResent, std::function<void(bool)> completion)
{
    if (!m_otpCredential.isValid()) {
        setLoginErrorMessage(localized("invalidEmailOrPassword"));
        setIsLoginAlertPresented(!m_isLoginAlertPresented);
        return;
    }
    setIsLoadingAnimationPresented(true);
    QPointer<AuthViewModel> self(this);
    Service::urlResult<codeResponse>(
        API::getGeneratedCode(m_otpCredential), true,
        [self, isFromResent, completion](Result<codeResponse, ServiceError> result,
                                         std::optional<int> status) {
            if (!self)
                return;
            self->setIsInactive(false);
            self->setIsLoadingAnimationPresented(false);
            if (result.isFailure()) {
                self->handleSignInFailure(Road::codeRequest, result.error(), status);
                return;
            }
            self->setIsOtpSentSuccessfully(true);
            if (isFromResent)
                self->setIsOtpResentSuccessfully(true);
            if (completion)
                completion(true);
        });
    if (completion)
        completion(false);
}

void AuthViewModel::verifyOTP(const QString &otp, const QString &email)
{
    m_verifyOTPCredential.code = otp;
    m_verifyOTPCredential.email = email;
    m_verifyOTPCredential.device_token = PushTokenSource::shared().currentToken();
    setIsLoadingAnimationPresented(true);
    sendSignIn(API::verifyLoginCode(m_verifyOTPCredential), Road::codeVerification, true);
}

void AuthViewModel::loginWithMicrosoft()
{
    setIsLoadingAnimationPresented(true);
    m_tokens.accessToken = m_accessToken;
    m_tokens.idToken = m_idToken;
    sendSignIn(API::loginWithMicrosoft(m_tokens), Road::microsoft, true);
}

void AuthViewModel::googleSignIn()
{
    setIsLoadingAnimationPresented(true);
    m_googleCredential.device_token = PushTokenSource::shared().currentToken();
    sendSignIn(API::googleSignIn(m_googleCredential), Road::google, false);
}

void AuthViewModel::initMSAL()
{
    m_applicationContext.reset();
    const QUrl authority(kAuthority(), QUrl::StrictMode);
    if (kAuthority().isEmpty() || !authority.isValid()) {
        setLoggingText(QStringLiteral("Unable to create authority URL"));
        return;
    }
    QString reason;
    if (authority.scheme() != QLatin1String("https") || authority.host().isEmpty() ||
        authority.path().size() < 2)
        reason = QStringLiteral("the authority must be an HTTPS URL that names the tenant");
    else if (kClientID().isEmpty())
        reason = QStringLiteral("no client id is set");
    if (!reason.isEmpty()) {
        const QString line = QStringLiteral("Unable to initialise the Microsoft sign-in client: ") + reason;
        setLoggingText(line);
        Console::print(line);
        return;
    }
    IdentityClientConfiguration context;
    context.clientId = kClientID();
    context.authorizationUrl = IdentityClientSettings::microsoftAuthorizationUrl(authority);
    context.tokenUrl = IdentityClientSettings::microsoftTokenUrl(authority);
    // The identity token and the account name come with these, as the Microsoft sign-in client adds
    // them to every request.
    context.scopes = QStringList{QStringLiteral("openid"), QStringLiteral("profile")} + kScopes();
    context.scopes.removeDuplicates();
    m_applicationContext = context;
}

void AuthViewModel::loadCurrentAccount()
{
    if (!m_applicationContext)
        return;
    setIsSignedIn(false);
}

void AuthViewModel::signIn()
{
    if (!m_applicationContext)
        return;
    QPointer<AuthViewModel> self(this);
    startIdentitySignIn(
        *m_applicationContext,
        [self](const QString &accessToken, const QString &idToken) {
            if (!self)
                return;
            self->setAccessToken(accessToken);
            self->setIdToken(idToken);
            emit self->authSuccess(true);
            if (!self)
                return;
            self->setIsSignedIn(true);
            self->setUsername(accountName(idToken));
        },
        [self](const QString &description) {
            if (self)
                self->setLoggingText(QStringLiteral("Could not acquire token: ") + description);
        });
}

void AuthViewModel::signInWithGoogle()
{
    QPointer<AuthViewModel> self(this);
    startIdentitySignIn(
        IdentityClientSettings::google(),
        [self](const QString &, const QString &idToken) {
            if (!self)
                return;
            self->m_googleCredential.id_token = idToken;
            self->googleSignIn();
        },
        [](const QString &description) {
            Console::print(QStringLiteral("Google sign-in failed: ") + description);
        });
}

void AuthViewModel::cancelIdentitySignIn()
{
    if (m_identitySignIn)
        m_identitySignIn->cancel();
}

void AuthViewModel::startIdentitySignIn(const IdentityClientConfiguration &configuration,
                                        IdentitySuccess success, IdentityFailure failure)
{
    if (OAuthSignIn *previous = m_identitySignIn) {
        // Whatever the earlier page still sends is refused and reported nowhere.
        disconnect(previous, nullptr, this, nullptr);
        previous->cancel();
        previous->deleteLater();
        m_identitySignIn = nullptr;
    }
    auto *attempt = new OAuthSignIn(configuration,
                                    m_environment.browser ? *m_environment.browser : BrowserOpener::shared(),
                                    m_environment.identitySignInTimeout, this);
    m_identitySignIn = attempt;
    connect(attempt, &OAuthSignIn::succeeded, this,
            [this, attempt, success](const QString &accessToken, const QString &idToken) {
                endIdentitySignIn(attempt);
                success(accessToken, idToken);
            });
    connect(attempt, &OAuthSignIn::failed, this,
            [this, attempt, failure](OAuthSignIn::Failure, const QString &description) {
                endIdentitySignIn(attempt);
                failure(description);
            });
    emit identitySignInRunningChanged();
    attempt->start();
}

void AuthViewModel::endIdentitySignIn(OAuthSignIn *attempt)
{
    attempt->deleteLater();
    if (m_identitySignIn != attempt)
        return;
    m_identitySignIn = nullptr;
    emit identitySignInRunningChanged();
}

void AuthViewModel::quorvexLogin(std::function<void()> success, std::function<void()> failure)
{
    runHandOff(std::move(success), std::move(failure), std::nullopt);
}

QString AuthViewModel::handOffHost(const QString &baseUrl)
{
    return baseUrl.endsWith(QLatin1Char('/')) ? baseUrl.chopped(1) : baseUrl;
}

void AuthViewModel::quorvexLoginWith(const QString &baseUrl, const QString &token,
                                     std::function<void()> success, std::function<void()> failure)
{
    HandOffRestore restore;
    restore.host = settings().host();
    restore.partnerToken = settings().getToken();
    restore.session = Auth::user();
    settings().setHost(handOffHost(baseUrl));
    settings().setToken(token);
    // A session validated with the very token being tried again is the one refused: it is not kept.
    if (restore.session && restore.session->token == std::optional<QString>(token))
        restore.session.reset();
    runHandOff(std::move(success), std::move(failure), std::move(restore));
}

void AuthViewModel::runHandOff(std::function<void()> success, std::function<void()> failure,
                               std::optional<HandOffRestore> restore)
{
    setIsLoadingAnimationPresented(true);
    PushQuery query;
    query.deviceToken = PushTokenSource::shared().currentToken();
    query.devicePlatform = QStringLiteral("ios");
    // The partner token the request is validated with, taken before any reply can change the settings.
    const QString partnerToken = settings().getToken();
    QPointer<AuthViewModel> self(this);
    Service::urlResult<User>(
        API::quorvexLogin(query), true,
        [self, partnerToken, success, failure, restore](Result<User, ServiceError> result,
                                                        std::optional<int> status) {
            if (!self)
                return;
            self->setIsLoadingAnimationPresented(false);
            if (result.isSuccess()) {
                User user = result.value();
                // The session keeps the token it was validated with, whatever the reply carries.
                user.token = partnerToken;
                Auth::setUser(user);
                SettingsStore &defaults = SettingsStore::standard();
                defaults.setValue(QStringLiteral("currentLanguage"), languageCode(user.language));
                defaults.setValue(QStringLiteral("disableCourseListReload"), false);
                AppGroupStore suite(AppGroupStore::partnerEdition(), self->m_environment.appGroupRoot);
                if (suite.isOpen())
                    suite.setValue(QStringLiteral("sharedBaseURL"),
                                   KeychainViewModel::bareHost(self->settings().getHost()));
                defaults.setValue(QStringLiteral("lastRefreshDate"), QDateTime::currentDateTimeUtc());
                self->setIsUserLoggedIn(true);
                self->setLoadedForProfile(true);
                emit self->didLogin(true);
                emit self->didReload(true);
                emit self->changedLanguage(true);
                if (user.webUrl)
                    defaults.setValue(QStringLiteral("BaseUrl"), *user.webUrl);
                else
                    defaults.remove(QStringLiteral("BaseUrl"));
                if (success)
                    success();
                return;
            }
            const QString attemptedHost = self->settings().getHost();
            // A hand-off the server did not accept leaves the app pointing where it pointed before.
            if (restore) {
                self->settings().setHost(restore->host);
                self->settings().setToken(restore->partnerToken);
            }
            if (!status)
                return;
            // Another account's refusal says nothing about the signed-in one: that session stays, and
            // the learner is told that the sign-in failed.
            const bool keepsSession = restore && restore->session && *status != 0;
            if (*status == 401) {
                if (const auto expiry = tokenExpiry(partnerToken)) {
                    Analytics &analytics =
                        self->m_environment.analytics ? *self->m_environment.analytics : Analytics::shared();
                    analytics.logEvent(
                        QStringLiteral("UN_AUTH_iOS"),
                        {{QStringLiteral("BASE_URL"), attemptedHost},
                         {QStringLiteral("EXPIRY_DATE_ON"),
                          expiry->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000")},
                         {QStringLiteral("API"), QStringLiteral("LAST_COURSE")}});
                }
                if (failure)
                    failure();
                if (keepsSession) {
                    self->raiseSessionAlert(ActiveAlert::loginFailed);
                    return;
                }
                self->clearUser();
                self->raiseSessionAlert(ActiveAlert::userNotAuthorized);
                return;
            }
            if (*status == 0) {
                // No answer at all: the current session stays; the learner is told.
                self->setIsLoginAlertPresented(!self->m_isLoginAlertPresented);
                self->setLoginErrorMessage(result.error().localizedDescription());
                emit self->didReload(true);
                return;
            }
            if (*status > 499 || *status == 200) {
                if (failure)
                    failure();
                if (!keepsSession) {
                    self->clearUser();
                    self->raiseSessionAlert(ActiveAlert::loginFailed);
                }
            }
            if (!keepsSession) {
                self->setIsUserLoggedIn(false);
                self->setLoadedForProfile(false);
            }
            self->setIsLoginAlertPresented(!self->m_isLoginAlertPresented);
            self->setLoginErrorMessage(result.error().localizedDescription());
            emit self->didReload(true);
            if (!keepsSession)
                self->clearUser();
            self->raiseSessionAlert(ActiveAlert::loginFailed);
        });
}

void AuthViewModel::forgotPassword()
{
    if (!m_forgotPasswordCredential.isValid()) {
        setForgetPasswordAPIFailed(true);
        raiseSessionAlert(ActiveAlert::forgotPassword);
        setForgotPasswordFailureMessage(localized("invalidEmailOrPassword"));
        setIsForgotPasswordAlertPresented(!m_isForgotPasswordAlertPresented);
        return;
    }
    setIsLoadingAnimationPresented(true);
    QPointer<AuthViewModel> self(this);
    Service::urlResultForgotPassword<ForgotPassword>(
        API::forgotPassword(m_forgotPasswordCredential), false,
        [self](Result<ForgotPassword, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setIsLoadingAnimationPresented(false);
            if (result.isSuccess()) {
                const ForgotPassword &reply = result.value();
                self->setForgetPasswordAPIFailed(false);
                self->setForgotPasswordFailureMessage(QString());
                self->raiseSessionAlert(ActiveAlert::forgotPassword);
                if (reply.success) {
                    self->m_forgotPasswordCredential.email.clear();
                    self->setForgotPasswordSuccessMessage(reply.result.value_or(QString()));
                } else {
                    self->setForgotPasswordSuccessMessage(reply.message.value_or(QString()));
                }
                self->setIsForgotPasswordAlertPresented(!self->m_isForgotPasswordAlertPresented);
                return;
            }
            if (status == 402) {
                self->clearUser();
                self->raiseSessionAlert(ActiveAlert::userNotAuthorized);
                return;
            }
            // A 401 still clears the user, and the learner is told why nothing was sent.
            if (status == 401)
                self->clearUser();
            self->setForgetPasswordAPIFailed(true);
            self->raiseSessionAlert(ActiveAlert::forgotPassword);
            self->setForgotPasswordFailureMessage(result.error().localizedDescription());
            self->setIsForgotPasswordAlertPresented(!self->m_isForgotPasswordAlertPresented);
        });
}

void AuthViewModel::logoutFunction()
{
    settings().setToken(QString());
    clearUser();
    // The bearer, video and LinkedIn tokens go with the user; the partner's own item stays.
    SecureStore::shared().removeOwnSecrets();
    setIsUserLoggedIn(false);
    appState().toggleLoginChanged();
    SettingsStore &defaults = SettingsStore::standard();
    defaults.setValue(QStringLiteral("backToUnitListing"), true);
    defaults.remove(QStringLiteral("SearchHistory"));
    (m_environment.rootRebuilder ? *m_environment.rootRebuilder : RootRebuilder::shared())
        .setContentViewAsRoot();
}

void AuthViewModel::logoutFunctionAlert()
{
    clearUser();
    QPointer<AuthViewModel> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->raiseSessionAlert(ActiveAlert::userNotAuthorized);
        },
        Qt::QueuedConnection);
}

void AuthViewModel::StandaloneLogout()
{
    QPointer<AuthViewModel> self(this);
    Service::urlResult<UserLogout>(
        API::logout(), true,
        [self](Result<UserLogout, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            // The call never turned the overlay on; it must not be left on either.
            self->setIsLoadingAnimationPresented(false);
            if (result.isSuccess()) {
                self->logoutFunction();
                return;
            }
            self->setLoginErrorMessage(result.error().localizedDescription());
            if (status)
                self->setLogoutFailedToast(true);
        },
        ReplyKind::acknowledgement);
}

void AuthViewModel::setIsUserLoggedIn(bool value)
{
    assignAndNotify(this, m_isUserLoggedIn, value, &AuthViewModel::isUserLoggedInChanged);
}

void AuthViewModel::setIsForgotPasswordPresented(bool value)
{
    assignAndNotify(this, m_isForgotPasswordPresented, value,
                    &AuthViewModel::isForgotPasswordPresentedChanged);
}

void AuthViewModel::setIsLoadingAnimationPresented(bool value)
{
    assignAndNotify(this, m_isLoadingAnimationPresented, value,
                    &AuthViewModel::isLoadingAnimationPresentedChanged);
}

void AuthViewModel::setIsLoginAlertPresented(bool value)
{
    assignAndNotify(this, m_isLoginAlertPresented, value, &AuthViewModel::isLoginAlertPresentedChanged);
}

void AuthViewModel::setIsForgotPasswordAlertPresented(bool value)
{
    assignAndNotify(this, m_isForgotPasswordAlertPresented, value,
                    &AuthViewModel::isForgotPasswordAlertPresentedChanged);
}

void AuthViewModel::setForgetPasswordAPIFailed(bool value)
{
    assignAndNotify(this, m_forgetPasswordAPIFailed, value, &AuthViewModel::forgetPasswordAPIFailedChanged);
}

void AuthViewModel::setIsAlertPresented(bool value)
{
    assignAndNotify(this, m_isAlertPresented, value, &AuthViewModel::isAlertPresentedChanged);
}

void AuthViewModel::setLoginChanged(bool value)
{
    assignAndNotify(this, m_loginChanged, value, &AuthViewModel::loginChangedChanged);
}

void AuthViewModel::setLoadedForProfile(bool value)
{
    assignAndNotify(this, m_loadedForProfile, value, &AuthViewModel::loadedForProfileChanged);
}

void AuthViewModel::setIsInactive(bool value)
{
    assignAndNotify(this, m_isInactive, value, &AuthViewModel::isInactiveChanged);
}

void AuthViewModel::setIsInvalidOTP(bool value)
{
    assignAndNotify(this, m_isInvalidOTP, value, &AuthViewModel::isInvalidOTPChanged);
}

void AuthViewModel::setIsSignedIn(bool value)
{
    assignAndNotify(this, m_isSignedIn, value, &AuthViewModel::isSignedInChanged);
}

void AuthViewModel::setLogoutFailedToast(bool value)
{
    assignAndNotify(this, m_logoutFailedToast, value, &AuthViewModel::logoutFailedToastChanged);
}

void AuthViewModel::setIsOtpSentSuccessfully(bool value)
{
    assignAndNotify(this, m_isOtpSentSuccessfully, value, &AuthViewModel::isOtpSentSuccessfullyChanged);
}

void AuthViewModel::setIsOtpResentSuccessfully(bool value)
{
    assignAndNotify(this, m_isOtpResentSuccessfully, value, &AuthViewModel::isOtpResentSuccessfullyChanged);
}

void AuthViewModel::setLoginErrorMessage(const QString &value)
{
    assignAndNotify(this, m_loginErrorMessage, value, &AuthViewModel::loginErrorMessageChanged);
}

void AuthViewModel::setForgotPasswordFailureMessage(const QString &value)
{
    assignAndNotify(this, m_forgotPasswordFailureMessage, value,
                    &AuthViewModel::forgotPasswordFailureMessageChanged);
}

void AuthViewModel::setForgotPasswordSuccessMessage(const QString &value)
{
    assignAndNotify(this, m_forgotPasswordSuccessMessage, value,
                    &AuthViewModel::forgotPasswordSuccessMessageChanged);
}

void AuthViewModel::setAccessToken(const QString &value)
{
    assignAndNotify(this, m_accessToken, value, &AuthViewModel::accessTokenChanged);
}

void AuthViewModel::setIdToken(const QString &value)
{
    assignAndNotify(this, m_idToken, value, &AuthViewModel::idTokenChanged);
}

void AuthViewModel::setLoggingText(const QString &value)
{
    assignAndNotify(this, m_loggingText, value, &AuthViewModel::loggingTextChanged);
}

void AuthViewModel::setUsername(const QString &value)
{
    assignAndNotify(this, m_username, value, &AuthViewModel::usernameChanged);
}
