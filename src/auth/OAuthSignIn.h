#pragma once

#include "auth/IdentityClientSettings.h"
#include "kit/NetworkAccessManager.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <chrono>

class BrowserOpener;
class QNetworkReply;
class QOAuth2AuthorizationCodeFlow;
class LoopbackReplyHandler;

// One interactive sign-in with an outside identity provider: the authorisation-code flow with PKCE
// (S256) and a checked "state", the provider's page shown in the browser and its answer taken on a
// loopback address (127.0.0.1, a free port). Every attempt ends exactly once: with the provider's
// tokens, or with a failure (refused, cancelled, timed out). A request to the loopback address that
// does not carry this attempt's state ends nothing: any local process can send one. The verifier and the
// tokens stay in memory; nothing here writes them to a log.
class OAuthSignIn : public QObject {
    Q_OBJECT

public:
    enum class Failure {
        // The provider answered with an error (the learner declined, an unknown client, …).
        providerRefused,
        // An answer that carried another attempt's state, or none (the loopback address refuses such
        // requests and keeps waiting, so the attempt no longer ends with it).
        stateMismatch,
        // The answer carried neither a code nor an error.
        missingCode,
        // The code could not be exchanged for tokens.
        tokenRequestFailed,
        cancelled,
        timedOut,
        browserUnavailable,
        // No loopback address to receive the answer on.
        noRedirectListener,
    };
    Q_ENUM(Failure)

    static constexpr std::chrono::milliseconds defaultTimeout{std::chrono::minutes(5)};

    OAuthSignIn(IdentityClientConfiguration configuration, BrowserOpener &browser,
                std::chrono::milliseconds timeout = defaultTimeout, QObject *parent = nullptr);
    ~OAuthSignIn() override;

    // Opens the provider's page; the outcome comes as succeeded() or failed().
    void start();
    // Ends a running attempt with Failure::cancelled; an answer that still arrives is refused.
    void cancel();
    bool isRunning() const { return m_running; }

    // The redirect address of the running attempt; empty when none runs.
    QString redirectUri() const;

signals:
    void succeeded(const QString &accessToken, const QString &idToken);
    // The description is a diagnostic line without secrets.
    void failed(OAuthSignIn::Failure failure, const QString &description);

private:
    void onCallback(const QVariantMap &values);
    void onTokens(const QVariantMap &values);
    void onGranted();
    void onNetworkReplyFinished(QNetworkReply *reply);
    void fail(Failure failure, const QString &description);
    void tearDown();

    IdentityClientConfiguration m_configuration;
    BrowserOpener &m_browser;
    std::chrono::milliseconds m_timeout;
    NetworkAccessManager m_network;
    QPointer<QOAuth2AuthorizationCodeFlow> m_flow;
    QPointer<LoopbackReplyHandler> m_handler;
    QTimer m_deadline;
    QString m_verifier;
    QString m_state;
    QString m_idToken;
    bool m_running = false;
    // Counts the attempts, so that a late check finds out whether its own attempt still runs.
    quint64 m_attempt = 0;
};
