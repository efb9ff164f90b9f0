#pragma once

#include "api/API.h"
#include "auth/Credential.h"
#include "auth/ForgotPasswordCredential.h"
#include "auth/GoogleCredential.h"
#include "auth/IdentityClientSettings.h"
#include "auth/MicrosoftAuthTokens.h"
#include "auth/OAuthSignIn.h"
#include "auth/OTPCredential.h"
#include "auth/VerifyOTPCredential.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The sign-in roads whose failures share one status table.
enum class SignInRoad { password, codeRequest, codeVerification, microsoft, google };

// The sign-in roads of the sign-in screens, each what it holds and the request it sends. AuthViewModel
// sends them and ends every accepted one in its one sign-in completion.

// E-mail and password.
struct PasswordSignIn {
    Credential credential;

    bool canStart() const { return credential.isValid(); }
    // The push token is the one of the moment the learner signs in.
    API request();
};

// An e-mail code: first requested for the address, then checked.
struct EmailCodeSignIn {
    OTPCredential codeRequest;
    VerifyOTPCredential verification;

    bool canRequest() const { return codeRequest.isValid(); }
    API requestCode() const;
    API verify(const QString &code, const QString &email);
};

// Microsoft: the provider's tokens are exchanged for a session at the server.
struct MicrosoftSignIn {
    MicrosoftAuthTokens tokens;
    // The client made from the settings; absent when they cannot make one.
    std::optional<IdentityClientConfiguration> context;

    // Makes the client from the settings; on failure, the reason to log.
    bool configure(QString *problem);
    API request(const QString &accessToken, const QString &idToken);
    // The account name the Microsoft identity platform puts in its identity token.
    static QString accountName(const QString &idToken);
};

// Google: the provider's identity token is exchanged for a session at the server.
struct GoogleSignIn {
    GoogleCredential credential;

    API request();
};

// The password reset: a mail with a link, no session.
struct ForgotPasswordRequest {
    ForgotPasswordCredential credential;

    bool canStart() const { return credential.isValid(); }
    API request() const { return API::forgotPassword(credential); }
};

// The provider's page for a Microsoft or Google sign-in: one attempt at a time; a new one replaces
// one still waiting, whose answer is then refused and reported nowhere.
class IdentityProviderPage : public QObject {
    Q_OBJECT

public:
    using Success = std::function<void(const QString &accessToken, const QString &idToken)>;
    using Failure = std::function<void(OAuthSignIn::Failure kind, const QString &description)>;

    explicit IdentityProviderPage(QObject *parent = nullptr) : QObject(parent) {}

    // How long an attempt waits for the provider's answer.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    bool isRunning() const { return m_attempt != nullptr; }
    // Opens the page through BrowserOpener::shared().
    void start(const IdentityClientConfiguration &configuration, Success success, Failure failure);
    void cancel();

signals:
    void runningChanged();

private:
    void end(OAuthSignIn *attempt);

    OAuthSignIn *m_attempt = nullptr;
    std::chrono::milliseconds m_timeout = OAuthSignIn::defaultTimeout;
};
