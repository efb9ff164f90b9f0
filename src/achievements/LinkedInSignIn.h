#pragma once

#include "course/DocumentViewModel.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

Q_DECLARE_LOGGING_CATEGORY(lcLinkedInSignIn)

// LinkedIn's sign-in for sharing a certificate: the authorisation page in the sheet's web view, the
// return to the organisation's registered redirect address, and the exchange of the code for a token
// on the device, which then shares the certificate chosen before.
//
// Each start makes a new random state. A navigation to the registered redirect (scheme, host, port
// and path equal) never loads: its query is read here. A state other than the one sent ends the flow
// with a message; a cancel on LinkedIn's page closes the sheet; a code is exchanged with a form POST
// (client id and redirect from the stored user, the secret from the secure store) through a plain
// network access with the process's trust, no bearer and no retry, given up after 60 s on the clock.
// A 200 JSON reply with "access_token" stores the token in the secure store (through the document
// view model) and shares; 200 without a token finishes without sharing; anything else closes the
// sheet with a message. Neither the secret, the code nor the token is ever logged.
class LinkedInSignIn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DocumentViewModel *docVM READ docVM WRITE setDocVM NOTIFY docVMChanged)
    // The page the web view shows; empty until start() (or when no user is signed in).
    Q_PROPERTY(QUrl authorizationUrl READ authorizationUrl NOTIFY authorizationUrlChanged)
    // The code is being exchanged.
    Q_PROPERTY(bool isExchanging READ isExchanging NOTIFY isExchangingChanged)
    // Why the flow ended, translated; the sheet closes once it is read. Empty otherwise.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureMessageChanged)

public:
    // The time the token request may take, in milliseconds.
    static constexpr int exchangeTimeoutMs = 60000;

    // What a navigation means to the flow.
    enum class Redirect {
        // Another address: the page loads.
        elsewhere,
        // The redirect with the state sent and a code.
        code,
        // The learner cancelled on LinkedIn's page.
        cancelled,
        // The redirect with a state other than the one sent (or none).
        wrongState,
        // The redirect with another error, or with neither code nor error.
        failed,
    };
    Q_ENUM(Redirect)
    struct RedirectOutcome {
        Redirect kind = Redirect::elsewhere;
        QString code;
    };

    // How the token request ended.
    enum class Exchange { token, noToken, failed };
    Q_ENUM(Exchange)
    struct ExchangeOutcome {
        Exchange kind = Exchange::failed;
        QString token;
    };

    explicit LinkedInSignIn(QObject *parent = nullptr);
    ~LinkedInSignIn() override;

    // The authorisation page on `origin` for the client and redirect, with `state`.
    static QUrl authorizationAddress(const QUrl &origin, const QString &clientId, const QString &redirectUri,
                                     const QString &state);
    // The token endpoint on `origin`.
    static QUrl tokenAddress(const QUrl &origin);
    // What the navigation to `url` means, for the registered redirect and the state sent.
    static RedirectOutcome matchRedirect(const QUrl &url, const QUrl &redirect, const QString &state);
    // The form body of the token request, every value percent-encoded.
    static QByteArray tokenRequestBody(const QString &code, const QString &redirectUri,
                                       const QString &clientId, const QString &clientSecret);
    // The meaning of the token endpoint's reply (`status` 0 for no HTTP reply).
    static ExchangeOutcome exchangeOutcome(int status, const QByteArray &body);
    // A new random state.
    static QString newState();

    DocumentViewModel *docVM() const { return m_docVM; }
    void setDocVM(DocumentViewModel *docVM);
    QUrl authorizationUrl() const { return m_authorizationUrl; }
    bool isExchanging() const { return m_reply != nullptr; }
    QString failureMessage() const { return m_failureMessage; }
    QString state() const { return m_state; }

    // Makes a new state and the page to show.
    Q_INVOKABLE void start();
    // The web view's navigation to `url`: true lets it load.
    Q_INVOKABLE bool navigationRequested(const QUrl &url);
    // Escape or the close control: the flow ends without a token.
    Q_INVOKABLE void cancel();
    // The failure message was read: the sheet closes.
    Q_INVOKABLE void acknowledgeFailure();

signals:
    void docVMChanged();
    void authorizationUrlChanged();
    void isExchangingChanged();
    void failureMessageChanged();
    // A 200 reply ended the exchange: with a token (the share started), or without one.
    void finished(bool signedIn);
    // The sheet closes without a token.
    void dismissRequested();

private:
    void exchange(const QString &code);
    void replied(QNetworkReply *reply, bool timedOut);
    void fail(const QString &key);

    QPointer<DocumentViewModel> m_docVM;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    quint64 m_generation = 0;
    QString m_state;
    QUrl m_authorizationUrl;
    QString m_failureMessage;
    bool m_ended = false;
};
