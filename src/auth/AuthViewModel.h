#pragma once

#include "api/ServiceError.h"
#include "auth/PartnerHandOff.h"
#include "auth/SignInCompletion.h"
#include "auth/SignInRoads.h"
#include "base/User.h"
#include "kit/JSONCoding.h"
#include "ui/Alerts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// The view model behind every sign-in screen and behind sign-out: password, e-mail code, Microsoft,
// Google and partner hand-off sign-in, the password reset, and the ways out of a session. The root
// makes one per root. It is the screens' face over the roads (SignInRoads.h, PartnerHandOff.h): every
// accepted sign-in ends in completeSignIn, which stores the user with its server and sets
// isUserLoggedIn. Process-wide services are reached through their shared() instances.
class AuthViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isUserLoggedIn READ isUserLoggedIn WRITE setIsUserLoggedIn NOTIFY isUserLoggedInChanged)
    Q_PROPERTY(bool isForgotPasswordPresented READ isForgotPasswordPresented WRITE
                   setIsForgotPasswordPresented NOTIFY isForgotPasswordPresentedChanged)
    Q_PROPERTY(bool isLoadingAnimationPresented READ isLoadingAnimationPresented WRITE
                   setIsLoadingAnimationPresented NOTIFY isLoadingAnimationPresentedChanged)
    Q_PROPERTY(bool isLoginAlertPresented READ isLoginAlertPresented WRITE setIsLoginAlertPresented NOTIFY
                   isLoginAlertPresentedChanged)
    Q_PROPERTY(bool isForgotPasswordAlertPresented READ isForgotPasswordAlertPresented WRITE
                   setIsForgotPasswordAlertPresented NOTIFY isForgotPasswordAlertPresentedChanged)
    Q_PROPERTY(bool forgetPasswordAPIFailed READ forgetPasswordAPIFailed WRITE setForgetPasswordAPIFailed
                   NOTIFY forgetPasswordAPIFailedChanged)
    Q_PROPERTY(
        bool isAlertPresented READ isAlertPresented WRITE setIsAlertPresented NOTIFY isAlertPresentedChanged)
    Q_PROPERTY(bool loginChanged READ loginChanged WRITE setLoginChanged NOTIFY loginChangedChanged)
    Q_PROPERTY(
        bool loadedForProfile READ loadedForProfile WRITE setLoadedForProfile NOTIFY loadedForProfileChanged)
    Q_PROPERTY(bool isInactive READ isInactive WRITE setIsInactive NOTIFY isInactiveChanged)
    Q_PROPERTY(bool isInvalidOTP READ isInvalidOTP WRITE setIsInvalidOTP NOTIFY isInvalidOTPChanged)
    Q_PROPERTY(bool isSignedIn READ isSignedIn WRITE setIsSignedIn NOTIFY isSignedInChanged)
    Q_PROPERTY(bool logoutFailedToast READ logoutFailedToast WRITE setLogoutFailedToast NOTIFY
                   logoutFailedToastChanged)
    Q_PROPERTY(bool isOtpSentSuccessfully READ isOtpSentSuccessfully WRITE setIsOtpSentSuccessfully NOTIFY
                   isOtpSentSuccessfullyChanged)
    Q_PROPERTY(bool isOtpResentSuccessfully READ isOtpResentSuccessfully WRITE setIsOtpResentSuccessfully
                   NOTIFY isOtpResentSuccessfullyChanged)
    Q_PROPERTY(QString loginErrorMessage READ loginErrorMessage WRITE setLoginErrorMessage NOTIFY
                   loginErrorMessageChanged)
    Q_PROPERTY(QString forgotPasswordFailureMessage READ forgotPasswordFailureMessage WRITE
                   setForgotPasswordFailureMessage NOTIFY forgotPasswordFailureMessageChanged)
    Q_PROPERTY(QString forgotPasswordSuccessMessage READ forgotPasswordSuccessMessage WRITE
                   setForgotPasswordSuccessMessage NOTIFY forgotPasswordSuccessMessageChanged)
    Q_PROPERTY(QString accessToken READ accessToken WRITE setAccessToken NOTIFY accessTokenChanged)
    Q_PROPERTY(QString idToken READ idToken WRITE setIdToken NOTIFY idTokenChanged)
    Q_PROPERTY(QString loggingText READ loggingText WRITE setLoggingText NOTIFY loggingTextChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    // The provider's page is open for a Microsoft or Google sign-in.
    Q_PROPERTY(bool identitySignInRunning READ identitySignInRunning NOTIFY identitySignInRunningChanged)

public:
    // The reply of the code request.
    struct codeResponse {
        QString email;

        static constexpr auto jsonFields() { return std::tuple{JSONField("email", &codeResponse::email)}; }
    };

    using Road = SignInRoad;
    // What a failed sign-in reply does beyond setting loginErrorMessage.
    struct FailureOutcome {
        bool clearsUser = false;
        bool setsInactive = false;
        bool setsInvalidOTP = false;
        std::optional<ActiveAlert> alert;
        // No answer came (transport error, time-out): the login alert says so, and the learner tries
        // again from it.
        bool showsNoConnection = false;
        bool operator==(const FailureOutcome &) const = default;
    };
    // `status` is 0 for a request that got no answer, absent when no reply came at all.
    static FailureOutcome signInFailureOutcome(Road road, std::optional<int> status);

    // The language a signed-in user's screens use: theirs when it is one of ours, else English.
    static QString languageCode(const std::optional<QString> &language);

    explicit AuthViewModel(QObject *parent = nullptr);
    ~AuthViewModel() override;

    // Where the partner's app-group store lives; empty (the default): XDG_DATA_HOME.
    void setAppGroupRoot(const QString &root) { m_appGroupRoot = root; }
    // How long a Microsoft or Google sign-in waits for the provider's answer.
    void setIdentitySignInTimeout(std::chrono::milliseconds timeout) { m_identityPage->setTimeout(timeout); }

    bool isUserLoggedIn() const { return m_isUserLoggedIn; }
    bool isForgotPasswordPresented() const { return m_isForgotPasswordPresented; }
    bool isLoadingAnimationPresented() const { return m_isLoadingAnimationPresented; }
    bool isLoginAlertPresented() const { return m_isLoginAlertPresented; }
    bool isForgotPasswordAlertPresented() const { return m_isForgotPasswordAlertPresented; }
    bool forgetPasswordAPIFailed() const { return m_forgetPasswordAPIFailed; }
    bool isAlertPresented() const { return m_isAlertPresented; }
    bool loginChanged() const { return m_loginChanged; }
    bool loadedForProfile() const { return m_loadedForProfile; }
    bool isInactive() const { return m_isInactive; }
    bool isInvalidOTP() const { return m_isInvalidOTP; }
    bool isSignedIn() const { return m_isSignedIn; }
    bool logoutFailedToast() const { return m_logoutFailedToast; }
    bool isOtpSentSuccessfully() const { return m_isOtpSentSuccessfully; }
    bool isOtpResentSuccessfully() const { return m_isOtpResentSuccessfully; }
    QString loginErrorMessage() const { return m_loginErrorMessage; }
    QString forgotPasswordFailureMessage() const { return m_forgotPasswordFailureMessage; }
    QString forgotPasswordSuccessMessage() const { return m_forgotPasswordSuccessMessage; }
    QString accessToken() const { return m_accessToken; }
    QString idToken() const { return m_idToken; }
    QString loggingText() const { return m_loggingText; }
    QString username() const { return m_username; }

    void setIsUserLoggedIn(bool value);
    void setIsForgotPasswordPresented(bool value);
    void setIsLoadingAnimationPresented(bool value);
    void setIsLoginAlertPresented(bool value);
    void setIsForgotPasswordAlertPresented(bool value);
    void setForgetPasswordAPIFailed(bool value);
    void setIsAlertPresented(bool value);
    void setLoginChanged(bool value);
    void setLoadedForProfile(bool value);
    void setIsInactive(bool value);
    void setIsInvalidOTP(bool value);
    void setIsSignedIn(bool value);
    void setLogoutFailedToast(bool value);
    void setIsOtpSentSuccessfully(bool value);
    void setIsOtpResentSuccessfully(bool value);
    void setLoginErrorMessage(const QString &value);
    void setForgotPasswordFailureMessage(const QString &value);
    void setForgotPasswordSuccessMessage(const QString &value);
    void setAccessToken(const QString &value);
    void setIdToken(const QString &value);
    void setLoggingText(const QString &value);
    void setUsername(const QString &value);

    Credential &credential() { return m_password.credential; }
    GoogleCredential &googleCredential() { return m_google.credential; }
    MicrosoftAuthTokens &tokens() { return m_microsoft.tokens; }
    ForgotPasswordCredential &forgotPasswordCredential() { return m_forgotPassword.credential; }
    OTPCredential &otpCredential() { return m_emailCode.codeRequest; }
    VerifyOTPCredential &verifyOTPCredential() { return m_emailCode.verification; }
    // The Microsoft registration, from the settings (IdentityClientSettings).
    QString kClientID() const { return IdentityClientSettings::microsoftClientId(); }
    QString kAuthority() const { return IdentityClientSettings::microsoftAuthority(); }
    QStringList kScopes() const { return IdentityClientSettings::microsoftScopes(); }
    // The Microsoft client made by initMSAL(); absent when its settings cannot make one.
    const std::optional<IdentityClientConfiguration> &applicationContext() const
    {
        return m_microsoft.context;
    }
    bool identitySignInRunning() const { return m_identityPage->isRunning(); }

    Q_INVOKABLE void login();
    Q_INVOKABLE void loginWithMicrosoft();

    // How a partner hand-off ended; told exactly once per hand-off, on every outcome.
    struct HandOffResult {
        bool signedIn = false;
        // The HTTP status; 0 without an answer, absent without any reply.
        std::optional<int> status;
        // What the refusal did (empty when signed in).
        PartnerHandOff::FailureOutcome outcome;
    };
    using HandOffCompletion = std::function<void(const HandOffResult &result)>;
    // Signs one handed-over account in with its partner token at its own server: the API endpoint
    // (host and port), the stored host and the partner token move to the account (its base URL, one
    // trailing "/" dropped) before the validation is sent. When the server does not accept it, all
    // three come back, and a session of another account that was signed in stays signed in (the
    // sign-in failure is still raised). The account card, the entry screen and a push end here.
    void handOver(const QString &baseUrl, const QString &token, HandOffCompletion completion);
    // Signs in with the partner's token at the endpoint as it is: the caller has set the token on
    // the app settings. `failure` is called on the refusals whose rules report one.
    void quorvexLogin(std::function<void()> success, std::function<void()> failure);
    // handOver() in the success/failure form.
    void quorvexLoginWith(const QString &baseUrl, const QString &token, std::function<void()> success,
                          std::function<void()> failure);
    // A handed-over base URL as a host: one trailing "/" dropped.
    static QString handOffHost(const QString &baseUrl);
    void generateLoginCode(bool isFromResent, std::function<void(bool)> completion);
    Q_INVOKABLE void verifyOTP(const QString &otp, const QString &email);
    Q_INVOKABLE void logoutFunction();
    Q_INVOKABLE void logoutFunctionAlert();
    Q_INVOKABLE void StandaloneLogout();
    Q_INVOKABLE void forgotPassword();
    Q_INVOKABLE void toggleLoadingAnimationWithAnimation();
    Q_INVOKABLE void googleSignIn();
    // The Microsoft client: made from the settings at creation.
    void initMSAL();
    // No account outlives the process (the client keeps no token cache), so this finds none.
    Q_INVOKABLE void loadCurrentAccount();
    // Interactive Microsoft sign-in in the browser; ends with authSuccess(true), which the screen
    // answers with loginWithMicrosoft().
    Q_INVOKABLE void signIn();
    // Interactive Google sign-in in the browser; on success it runs googleSignIn().
    Q_INVOKABLE void signInWithGoogle();
    // Ends the Microsoft or Google sign-in that waits for the browser.
    Q_INVOKABLE void cancelIdentitySignIn();

signals:
    void isUserLoggedInChanged();
    void isForgotPasswordPresentedChanged();
    void isLoadingAnimationPresentedChanged();
    void isLoginAlertPresentedChanged();
    void isForgotPasswordAlertPresentedChanged();
    void forgetPasswordAPIFailedChanged();
    void isAlertPresentedChanged();
    void loginChangedChanged();
    void loadedForProfileChanged();
    void isInactiveChanged();
    void isInvalidOTPChanged();
    void isSignedInChanged();
    void logoutFailedToastChanged();
    void isOtpSentSuccessfullyChanged();
    void isOtpResentSuccessfullyChanged();
    void loginErrorMessageChanged();
    void forgotPasswordFailureMessageChanged();
    void forgotPasswordSuccessMessageChanged();
    void accessTokenChanged();
    void idTokenChanged();
    void loggingTextChanged();
    void usernameChanged();
    void identitySignInRunningChanged();
    void authSuccess(bool value);
    void didLogin(bool value);
    void changedLanguage(bool value);
    void didReload(bool value);
    // The session alert, raised on the root's alert holder (KeychainViewModel) and told here too.
    void sessionAlert(ActiveAlert alert);

private:
    void raiseSessionAlert(ActiveAlert alert);
    void clearUser();
    void handleSignInFailure(Road road, const ServiceError &error, std::optional<int> status);
    // The provider's page ended without tokens.
    void showIdentityFailure(OAuthSignIn::Failure kind);
    // The one sign-in completion: stores the user with its server (SignInCompletion) and tells the
    // screens.
    void completeSignIn(const User &user, const SignInCompletion &completion);
    // Sends one sign-in request and answers it on this road's rules.
    void sendSignIn(const API &route, Road road, bool writesRefreshDate);
    void runHandOff(std::optional<PartnerHandOff::Account> account, HandOffCompletion completion);
    void answerHandOff(const PartnerHandOff::Reply &reply);

    PasswordSignIn m_password;
    EmailCodeSignIn m_emailCode;
    MicrosoftSignIn m_microsoft;
    GoogleSignIn m_google;
    ForgotPasswordRequest m_forgotPassword;
    IdentityProviderPage *m_identityPage = nullptr;
    QString m_appGroupRoot;
    bool m_isUserLoggedIn = false;
    bool m_isForgotPasswordPresented = false;
    bool m_isLoadingAnimationPresented = false;
    bool m_isLoginAlertPresented = false;
    bool m_isForgotPasswordAlertPresented = false;
    bool m_forgetPasswordAPIFailed = false;
    bool m_isAlertPresented = false;
    bool m_loginChanged = false;
    bool m_loadedForProfile = true;
    bool m_isInactive = false;
    bool m_isInvalidOTP = false;
    bool m_isSignedIn = false;
    bool m_logoutFailedToast = false;
    bool m_isOtpSentSuccessfully = false;
    bool m_isOtpResentSuccessfully = false;
    QString m_loginErrorMessage;
    QString m_forgotPasswordFailureMessage;
    QString m_forgotPasswordSuccessMessage;
    QString m_accessToken;
    QString m_idToken;
    QString m_loggingText;
    QString m_username;
};
