#include "auth/AuthViewModel.h"

#include "ui/PublishedValue.h"

#include "api/API.h"
#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "auth/ForgotPassword.h"
#include "auth/KeychainViewModel.h"
#include "auth/UserLogout.h"
#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QJsonDocument>
#include <QPointer>

namespace {

QString localized(const char *key)
{
    return qtTrId(key);
}

} // namespace

AuthViewModel::FailureOutcome AuthViewModel::signInFailureOutcome(Road road, std::optional<int> status)
{
    FailureOutcome outcome;
    // Without an answer the learner must still see that nothing happened; the stored user stays, as
    // the server has not refused anything.
    if (!status || *status == 0) {
        outcome.showsNoConnection = true;
        return outcome;
    }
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
    return SignInCompletion::languageCode(language);
}

AuthViewModel::AuthViewModel(QObject *parent)
    : QObject(parent), m_identityPage(new IdentityProviderPage(this))
{
    connect(m_identityPage, &IdentityProviderPage::runningChanged, this,
            &AuthViewModel::identitySignInRunningChanged);
    // A session kept for another server than this run's is not used here: the learner signs in again.
    m_isUserLoggedIn = Auth::user().has_value() && ApiEndpoint::shared().isSessionServer();
    initMSAL();
    loadCurrentAccount();
}

AuthViewModel::~AuthViewModel() = default;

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
    // Called as a request starts: the overlay is shown, never hidden by a second call.
    setIsLoadingAnimationPresented(true);
}

void AuthViewModel::handleSignInFailure(Road road, const ServiceError &error, std::optional<int> status)
{
    const FailureOutcome outcome = signInFailureOutcome(road, status);
    if (outcome.showsNoConnection) {
        setLoginErrorMessage(localized("noNetwork"));
        setIsLoginAlertPresented(true);
        return;
    }
    setLoginErrorMessage(error.localizedDescription());
    if (outcome.clearsUser)
        clearUser();
    if (outcome.setsInactive)
        setIsInactive(true);
    if (outcome.setsInvalidOTP)
        setIsInvalidOTP(true);
    if (outcome.alert)
        raiseSessionAlert(*outcome.alert);
}

void AuthViewModel::completeSignIn(const User &user, const SignInCompletion &completion)
{
    completion.store(user);
    setIsUserLoggedIn(true);
    if (completion.handOff)
        setLoadedForProfile(true);
    emit didLogin(true);
    // The account card reads the accounts again after a hand-off.
    if (completion.handOff)
        emit didReload(true);
    emit changedLanguage(true);
    // A hand-off's caller announces the switch itself (the account card in its switch form).
    if (!completion.handOff)
        AppState::shared().toggleLoginChanged();
}

void AuthViewModel::login()
{
    if (!m_password.canStart()) {
        setLoginErrorMessage(localized("invalidEmailOrPassword"));
        setIsLoginAlertPresented(true);
        return;
    }
    setIsLoadingAnimationPresented(true);
    sendSignIn(m_password.request(), Road::password, true);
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
                self->completeSignIn(result.value(), SignInCompletion{writesRefreshDate, false, {}});
        });
}

void AuthViewModel::generateLoginCode(bool isFromResent, std::function<void(bool)> completion)
{
    if (!m_emailCode.canRequest()) {
        setLoginErrorMessage(localized("invalidEmailOrPassword"));
        setIsLoginAlertPresented(true);
        return;
    }
    setIsLoadingAnimationPresented(true);
    QPointer<AuthViewModel> self(this);
    Service::urlResult<codeResponse>(
        m_emailCode.requestCode(), true,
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
    setIsLoadingAnimationPresented(true);
    sendSignIn(m_emailCode.verify(otp, email), Road::codeVerification, true);
}

void AuthViewModel::loginWithMicrosoft()
{
    setIsLoadingAnimationPresented(true);
    sendSignIn(m_microsoft.request(m_accessToken, m_idToken), Road::microsoft, true);
}

void AuthViewModel::googleSignIn()
{
    setIsLoadingAnimationPresented(true);
    sendSignIn(m_google.request(), Road::google, false);
}

void AuthViewModel::initMSAL()
{
    QString problem;
    if (m_microsoft.configure(&problem))
        return;
    setLoggingText(problem);
    if (problem.startsWith(QStringLiteral("Unable to initialise")))
        Console::print(lcAuth, problem);
}

void AuthViewModel::loadCurrentAccount()
{
    if (!m_microsoft.context)
        return;
    setIsSignedIn(false);
}

void AuthViewModel::signIn()
{
    if (!m_microsoft.context)
        return;
    QPointer<AuthViewModel> self(this);
    m_identityPage->start(
        *m_microsoft.context,
        [self](const QString &accessToken, const QString &idToken) {
            if (!self)
                return;
            self->setAccessToken(accessToken);
            self->setIdToken(idToken);
            emit self->authSuccess(true);
            if (!self)
                return;
            self->setIsSignedIn(true);
            self->setUsername(MicrosoftSignIn::accountName(idToken));
        },
        [self](OAuthSignIn::Failure kind, const QString &description) {
            if (!self)
                return;
            self->setLoggingText(QStringLiteral("Could not acquire token: ") + description);
            self->showIdentityFailure(kind);
        });
}

void AuthViewModel::signInWithGoogle()
{
    QPointer<AuthViewModel> self(this);
    m_identityPage->start(
        IdentityClientSettings::google(),
        [self](const QString &, const QString &idToken) {
            if (!self)
                return;
            self->m_google.credential.id_token = idToken;
            self->googleSignIn();
        },
        [self](OAuthSignIn::Failure kind, const QString &description) {
            Console::print(lcAuth, QStringLiteral("Google sign-in failed: ") + description);
            if (self)
                self->showIdentityFailure(kind);
        });
}

void AuthViewModel::showIdentityFailure(OAuthSignIn::Failure kind)
{
    // A provider that cannot be reached or never answers must not end in silence; a cancelled or
    // replaced attempt was the learner's own choice.
    if (kind != OAuthSignIn::Failure::timedOut && kind != OAuthSignIn::Failure::tokenRequestFailed)
        return;
    setLoginErrorMessage(localized("loginFailedMessage"));
    setIsLoginAlertPresented(true);
}

void AuthViewModel::cancelIdentitySignIn()
{
    m_identityPage->cancel();
}

QString AuthViewModel::handOffHost(const QString &baseUrl)
{
    return PartnerHandOff::hostOf(baseUrl);
}

void AuthViewModel::handOver(const QString &baseUrl, const QString &token, HandOffCompletion completion)
{
    runHandOff(PartnerHandOff::Account{baseUrl, token}, std::move(completion));
}

void AuthViewModel::quorvexLogin(std::function<void()> success, std::function<void()> failure)
{
    runHandOff(std::nullopt, [success, failure](const HandOffResult &result) {
        if (result.signedIn && success)
            success();
        else if (!result.signedIn && result.outcome.callsFailure && failure)
            failure();
    });
}

void AuthViewModel::quorvexLoginWith(const QString &baseUrl, const QString &token,
                                     std::function<void()> success, std::function<void()> failure)
{
    handOver(baseUrl, token, [success, failure](const HandOffResult &result) {
        if (result.signedIn && success)
            success();
        else if (!result.signedIn && result.outcome.callsFailure && failure)
            failure();
    });
}

void AuthViewModel::runHandOff(std::optional<PartnerHandOff::Account> account, HandOffCompletion completion)
{
    setIsLoadingAnimationPresented(true);
    QPointer<AuthViewModel> self(this);
    // The caller hears the end even when this view model has gone meanwhile.
    auto answer = [self, completion](const PartnerHandOff::Reply &reply) {
        if (self)
            self->answerHandOff(reply);
        if (completion)
            completion(HandOffResult{reply.signedIn(), reply.status, reply.outcome});
    };
    if (account)
        PartnerHandOff::run(*account, std::move(answer));
    else
        PartnerHandOff::run(std::move(answer));
}

void AuthViewModel::answerHandOff(const PartnerHandOff::Reply &reply)
{
    setIsLoadingAnimationPresented(false);
    if (reply.user) {
        completeSignIn(*reply.user, SignInCompletion{true, true, m_appGroupRoot});
        return;
    }
    const PartnerHandOff::FailureOutcome &outcome = reply.outcome;
    if (outcome.logsUnauthorized)
        logUnauthorizedEvent(reply.partnerToken, reply.attemptedHost);
    if (outcome.marksSignedOut) {
        setIsUserLoggedIn(false);
        setLoadedForProfile(false);
    }
    if (outcome.showsLoginAlert) {
        setIsLoginAlertPresented(true);
        setLoginErrorMessage(reply.error ? reply.error->localizedDescription() : QString());
        emit didReload(true);
    }
    if (outcome.clearsUser)
        clearUser();
    for (const ActiveAlert alert : outcome.alerts)
        raiseSessionAlert(alert);
}

void AuthViewModel::forgotPassword()
{
    if (!m_forgotPassword.canStart()) {
        setForgetPasswordAPIFailed(true);
        raiseSessionAlert(ActiveAlert::forgotPassword);
        setForgotPasswordFailureMessage(localized("invalidEmailOrPassword"));
        setIsForgotPasswordAlertPresented(true);
        return;
    }
    setIsLoadingAnimationPresented(true);
    QPointer<AuthViewModel> self(this);
    Service::urlResultForgotPassword<ForgotPassword>(
        m_forgotPassword.request(), false,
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
                    self->m_forgotPassword.credential.email.clear();
                    self->setForgotPasswordSuccessMessage(reply.result.value_or(QString()));
                } else {
                    self->setForgotPasswordSuccessMessage(reply.message.value_or(QString()));
                }
                self->setIsForgotPasswordAlertPresented(true);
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
            // Without an answer the reason is the connection, whatever the transport said.
            const bool answered = status && *status != 0;
            self->setForgotPasswordFailureMessage(answered ? result.error().localizedDescription()
                                                           : localized("noNetwork"));
            self->setIsForgotPasswordAlertPresented(true);
        });
}

void AuthViewModel::logoutFunction()
{
    AppSettings::shared().setToken(QString());
    // The stored user goes with its server; the bearer, video and LinkedIn tokens go with the user; the
    // partner's own item stays.
    clearUser();
    SecureStore::shared().removeOwnSecrets();
    setIsUserLoggedIn(false);
    AppState::shared().toggleLoginChanged();
    SettingsStore &defaults = SettingsStore::standard();
    defaults.setValue(StoredKeys::backToUnitListing(), true);
    defaults.remove(StoredKeys::searchHistory());
    RootRebuilder::shared().setContentViewAsRoot();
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
        [self](Result<UserLogout, ServiceError> result, std::optional<int>) {
            if (!self)
                return;
            // The call never turned the overlay on; it must not be left on either.
            self->setIsLoadingAnimationPresented(false);
            // The local session ends whatever the server said: a learner who cannot sign out while
            // offline would leave the account open to the next person on this computer.
            const bool refused = result.isFailure();
            if (refused) {
                Console::print(lcAuth, QStringLiteral("The server did not confirm the sign-out: ") +
                                           result.error().localizedDescription());
                self->setLogoutFailedToast(true);
            }
            self->logoutFunction();
            // The notice is raised on the process-wide alert holder, so the rebuilt root shows it.
            if (refused && self)
                self->raiseSessionAlert(ActiveAlert::signedOutLocally);
            else if (refused)
                KeychainViewModel::sharedInstance().raiseAlert(ActiveAlert::signedOutLocally);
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
