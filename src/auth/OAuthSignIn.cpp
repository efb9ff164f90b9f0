#include "auth/OAuthSignIn.h"

#include "auth/BrowserOpener.h"
#include "auth/LoopbackReplyHandler.h"
#include "base/LocalizationManager.h"
#include "common/Pkce.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>

namespace {

// "error: description", as a provider sends them.
QString providerError(const QString &error, const QString &description)
{
    return description.isEmpty() ? error : error + QStringLiteral(": ") + description;
}

} // namespace

OAuthSignIn::OAuthSignIn(IdentityClientConfiguration configuration, BrowserOpener &browser,
                         std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_browser(browser), m_timeout(timeout)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { fail(Failure::timedOut, QStringLiteral("The sign-in timed out.")); });
    // Only the token request goes through this manager.
    m_network.setTransferTimeout(30000);
    connect(&m_network, &QNetworkAccessManager::finished, this, &OAuthSignIn::onNetworkReplyFinished);
}

OAuthSignIn::~OAuthSignIn() = default;

QString OAuthSignIn::redirectUri() const
{
    return m_running && m_handler ? m_handler->callback() : QString();
}

void OAuthSignIn::start()
{
    if (m_running)
        fail(Failure::cancelled, QStringLiteral("A new sign-in replaced this one."));
    if (m_flow)
        m_flow->deleteLater();
    if (m_handler)
        m_handler->deleteLater();

    ++m_attempt;
    m_verifier = Pkce::makeVerifier();
    m_state = Pkce::makeState();
    m_idToken.clear();
    m_running = true;

    m_handler = new LoopbackReplyHandler(this);
    if (!m_handler->listen()) {
        fail(Failure::noRedirectListener,
             QStringLiteral("No loopback address could take the provider's answer."));
        return;
    }
    // The page the browser shows once the provider has answered, in the learner's language.
    m_handler->setCallbackText(localized(QStringLiteral("identityPageDone")));
    m_handler->setExpectedState(m_state);

    m_flow = new QOAuth2AuthorizationCodeFlow(&m_network, this);
    m_flow->setClientIdentifier(m_configuration.clientId);
    m_flow->setAuthorizationUrl(m_configuration.authorizationUrl);
    m_flow->setAccessTokenUrl(m_configuration.tokenUrl);
    m_flow->setScope(m_configuration.scopes.join(QLatin1Char(' ')));
    m_flow->setState(m_state);
    m_flow->setReplyHandler(m_handler);
    // Qt 6.4 has no PKCE of its own: the challenge goes on the authorisation request, the verifier
    // on the token request.
    m_flow->setModifyParametersFunction(
        [this](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                parameters->replace(QStringLiteral("code_challenge"), Pkce::challenge(m_verifier));
                parameters->replace(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                parameters->replace(QStringLiteral("code_verifier"), m_verifier);
            }
        });

    // Connected before the flow connects its own, so that a foreign or failed answer is refused
    // before the flow acts on it.
    connect(m_handler, &QAbstractOAuthReplyHandler::callbackReceived, this, &OAuthSignIn::onCallback);
    connect(m_handler, &QAbstractOAuthReplyHandler::tokensReceived, this, &OAuthSignIn::onTokens);
    connect(m_flow, &QAbstractOAuth::granted, this, &OAuthSignIn::onGranted);
    connect(m_flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl &url) {
        if (!m_browser.openUrl(url))
            fail(Failure::browserUnavailable,
                 QStringLiteral("No browser could be opened for the sign-in page."));
    });

    m_deadline.start(m_timeout);
    m_flow->grant();
}

void OAuthSignIn::cancel()
{
    fail(Failure::cancelled, QStringLiteral("The sign-in was cancelled."));
}

void OAuthSignIn::onCallback(const QVariantMap &values)
{
    if (!m_running)
        return;
    // Checked first: an answer that belongs to no attempt of ours decides nothing, not even a refusal.
    if (values.value(QStringLiteral("state")).toString() != m_state) {
        fail(Failure::stateMismatch,
             QStringLiteral("The provider's answer does not belong to this sign-in (state mismatch)."));
        return;
    }
    const QString error = values.value(QStringLiteral("error")).toString();
    if (!error.isEmpty()) {
        fail(Failure::providerRefused,
             providerError(error, values.value(QStringLiteral("error_description")).toString()));
        return;
    }
    if (values.value(QStringLiteral("code")).toString().isEmpty())
        fail(Failure::missingCode, QStringLiteral("The provider's answer carried no authorisation code."));
    // Otherwise the flow exchanges the code for tokens.
}

void OAuthSignIn::onTokens(const QVariantMap &values)
{
    if (!m_running)
        return;
    const QString error = values.value(QStringLiteral("error")).toString();
    if (!error.isEmpty()) {
        fail(Failure::tokenRequestFailed,
             providerError(error, values.value(QStringLiteral("error_description")).toString()));
        return;
    }
    if (values.value(QStringLiteral("access_token")).toString().isEmpty()) {
        fail(Failure::tokenRequestFailed,
             QStringLiteral("The provider's token answer carried no access token."));
        return;
    }
    m_idToken = values.value(QStringLiteral("id_token")).toString();
}

void OAuthSignIn::onGranted()
{
    if (!m_running || !m_flow)
        return;
    const QString accessToken = m_flow->token();
    const QString idToken = m_idToken;
    tearDown();
    emit succeeded(accessToken, idToken);
}

void OAuthSignIn::onNetworkReplyFinished(QNetworkReply *reply)
{
    if (!m_running)
        return;
    if (reply->error() == QNetworkReply::NoError) {
        // The flow reads the answer right after this; an answer it cannot read ends nothing by
        // itself, so the attempt ends here when nothing came of it.
        const quint64 attempt = m_attempt;
        QMetaObject::invokeMethod(
            this,
            [this, attempt] {
                if (attempt == m_attempt)
                    fail(Failure::tokenRequestFailed,
                         QStringLiteral("The provider's token answer could not be read."));
            },
            Qt::QueuedConnection);
        return;
    }
    // Read without consuming: the flow's reply handler reads the same reply after this.
    const QJsonObject body = QJsonDocument::fromJson(reply->peek(reply->bytesAvailable())).object();
    const QString error = body.value(QLatin1String("error")).toString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString description;
    if (!error.isEmpty())
        description = providerError(error, body.value(QLatin1String("error_description")).toString());
    else if (status != 0)
        description = QStringLiteral("The token request failed with status %1.").arg(status);
    else
        description = QStringLiteral("The token request failed: %1").arg(reply->errorString());
    fail(Failure::tokenRequestFailed, description);
}

void OAuthSignIn::fail(Failure failure, const QString &description)
{
    if (!m_running)
        return;
    tearDown();
    emit failed(failure, description);
}

void OAuthSignIn::tearDown()
{
    m_running = false;
    m_deadline.stop();
    m_verifier.clear();
    m_state.clear();
    m_idToken.clear();
    // A token request still on its way would be handed to the flow and handler after they are gone.
    for (QNetworkReply *reply : m_network.findChildren<QNetworkReply *>())
        reply->abort();
    if (m_handler) {
        m_handler->close();
        disconnect(m_handler, nullptr, this, nullptr);
        if (m_flow)
            disconnect(m_handler, nullptr, m_flow, nullptr);
        // The handler may still be writing its page to the browser after this: it outlives the
        // attempt for a moment, listening no more.
        LoopbackReplyHandler *handler = m_handler;
        handler->setParent(nullptr);
        QTimer::singleShot(std::chrono::seconds(5), handler, &QObject::deleteLater);
        m_handler = nullptr;
    }
    if (m_flow)
        disconnect(m_flow, nullptr, this, nullptr);
}
