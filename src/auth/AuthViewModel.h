#pragma once

#include "api/ServiceError.h"
#include "auth/Credential.h"
#include "auth/ForgotPasswordCredential.h"
#include "auth/GoogleCredential.h"
#include "auth/IdentityClientSettings.h"
#include "auth/MicrosoftAuthTokens.h"
#include "auth/OAuthSignIn.h"
#include "auth/OTPCredential.h"
#include "auth/VerifyOTPCredential.h"
#include "base/User.h"
#include "kit/JSONCoding.h"
#include "ui/Alerts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class API;
class Analytics;
class BrowserOpener;
class AppSettings;
class AppState;
class RootRebuilder;

// The view model behind every sign-in screen and behind sign-out: password, e-mail code, Microsoft,
// Google and partner hand-off sign-in, the password reset, and the ways out of a session. The root
// makes one per root; every successful sign-in stores the user in Auth and sets isUserLoggedIn.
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
    // Where the view model reaches the process-wide state; tests give their own. Left out: the shared
    // instances.
    struct Environment {
        AppSettings *settings = nullptr;
        AppState *appState = nullptr;
        RootRebuilder *rootRebuilder = nullptr;
        Analytics *analytics = nullptr;
        // Where the partner's app-group store lives; empty: XDG_DATA_HOME.
        QString appGroupRoot;
        // Shows the Microsoft and Google sign-in pages; left out: the system browser.
        BrowserOpener *browser = nullptr;
        // How long a Microsoft or Google sign-in waits for the provider's answer.
        std::chrono::milliseconds identitySignInTimeout = OAuthSignIn::defaultTimeout;
    };

    // The reply of the code request.
    struct codeResponse {
        QString email;

        static constexpr auto jsonFields() { return std::tuple{JSONField("email", &codeResponse::email)}; }
    };

    // The sign-in roads whose failures share one status table.
    enum class Road { password, codeRequest, codeVerification, microsoft, google };
    // What a failed sign-in reply does beyond setting loginErrorMessage.
    struct FailureOutcome {
        bool clearsUser = false;
        bool setsInactive = false;
        bool setsInvalidOTP = false;
        std::optional<ActiveAlert> alert;
        bool operator==(const FailureOutcome &) const = default;
    };
    static FailureOutcome signInFailureOutcome(Road road, int status);

    // The language a signed-in user's screens use: theirs when it is one of ours, else English.
    static QString languageCode(const std::optional<QString> &language);

    explicit AuthViewModel(QObject *parent = nullptr);
    explicit AuthViewModel(Environment environment, QObject *parent = nullptr);
    ~AuthViewModel() override;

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

    Credential &credential() { return m_credential; }
    GoogleCredential &googleCredential() { return m_googleCredential; }
    MicrosoftAuthTokens &tokens() { return m_tokens; }
    ForgotPasswordCredential &forgotPasswordCredential() { return m_forgotPasswordCredential; }
    OTPCredential &otpCredential() { return m_otpCredential; }
    VerifyOTPCredential &verifyOTPCredential() { return m_verifyOTPCredential; }
    // The Microsoft registration, from the settings (IdentityClientSettings).
    QString kClientID() const { return IdentityClientSettings::microsoftClientId(); }
    QString kAuthority() const { return IdentityClientSettings::microsoftAuthority(); }
    QStringList kScopes() const { return IdentityClientSettings::microsoftScopes(); }
    // The Microsoft client made by initMSAL(); absent when its settings cannot make one.
    const std::optional<IdentityClientConfiguration> &applicationContext() const
    {
        return m_applicationContext;
    }
    bool identitySignInRunning() const { return m_identitySignIn != nullptr; }

    Q_INVOKABLE void login();
    Q_INVOKABLE void loginWithMicrosoft();
    // Signs in with the partner's token for the chosen account: the caller has set the account's host
    // and token on the app settings.
    void quorvexLogin(std::function<void()> success, std::function<void()> failure);
    // The same hand-off for one handed-over account: its base URL (one trailing "/" dropped) becomes
    // the host and its token the partner token, then quorvexLogin's request runs. When the server does
    // not accept it, the host and partner token in place before come back, and a session of another
    // account that was signed in stays signed in (the sign-in failure is still raised).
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
    AppSettings &settings() const;
    AppState &appState() const;
    void raiseSessionAlert(ActiveAlert alert);
    // What a refused hand-off puts back.
    struct HandOffRestore {
        std::optional<QString> host;
        QString partnerToken;
        std::optional<User> session;
    };
    void runHandOff(std::function<void()> success, std::function<void()> failure,
                    std::optional<HandOffRestore> restore);
    void clearUser();
    void handleSignInFailure(Road road, const ServiceError &error, std::optional<int> status);
    // Stores the user and finishes a sign-in; the Google road leaves the refresh date alone.
    void completeSignIn(const User &user, bool writesRefreshDate);
    // Sends one sign-in request and answers it on this road's rules.
    void sendSignIn(const API &route, Road road, bool writesRefreshDate);
    using IdentitySuccess = std::function<void(const QString &accessToken, const QString &idToken)>;
    using IdentityFailure = std::function<void(const QString &description)>;
    // Runs one sign-in at an outside provider; a new one replaces one still waiting.
    void startIdentitySignIn(const IdentityClientConfiguration &configuration, IdentitySuccess success,
                             IdentityFailure failure);
    void endIdentitySignIn(OAuthSignIn *attempt);

    Environment m_environment;
    Credential m_credential;
    GoogleCredential m_googleCredential;
    MicrosoftAuthTokens m_tokens;
    ForgotPasswordCredential m_forgotPasswordCredential;
    OTPCredential m_otpCredential;
    VerifyOTPCredential m_verifyOTPCredential;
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
    std::optional<IdentityClientConfiguration> m_applicationContext;
    OAuthSignIn *m_identitySignIn = nullptr;
};
