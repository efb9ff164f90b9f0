#include "achievements/LinkedInSignIn.h"

#include "auth/IdentityClientSettings.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SecureStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcLinkedInSignIn, "velmora.achievements.linkedin", QtWarningMsg)

namespace {

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QUrl onOrigin(const QUrl &origin, const QString &path)
{
    QUrl url = origin;
    QString base = origin.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

int portOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

// Scheme, host, port and path equal: the query is what the provider added.
bool sameEndpoint(const QUrl &url, const QUrl &redirect)
{
    if (!url.isValid() || !redirect.isValid() || redirect.host().isEmpty())
        return false;
    return url.scheme().compare(redirect.scheme(), Qt::CaseInsensitive) == 0 &&
           url.host().compare(redirect.host(), Qt::CaseInsensitive) == 0 && portOf(url) == portOf(redirect) &&
           url.path(QUrl::FullyDecoded) == redirect.path(QUrl::FullyDecoded);
}

struct Credentials {
    QString clientId;
    QString redirectUri;
};

Credentials storedCredentials()
{
    const std::optional<User> user = Auth::user();
    if (!user || !user->linkedinCredentials)
        return {};
    return {user->linkedinCredentials->clientId, user->linkedinCredentials->redirectUri};
}

} // namespace

LinkedInSignIn::LinkedInSignIn(QObject *parent) : QObject(parent) {}

LinkedInSignIn::~LinkedInSignIn()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QUrl LinkedInSignIn::authorizationAddress(const QUrl &origin, const QString &clientId,
                                          const QString &redirectUri, const QString &state)
{
    QUrl url = onOrigin(origin, QStringLiteral("/oauth/v2/authorization"));
    QUrlQuery query;
    const QList<std::pair<QString, QString>> items{
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("client_id"), clientId},
        {QStringLiteral("redirect_uri"), redirectUri},
        {QStringLiteral("state"), state},
        {QStringLiteral("scope"), QStringLiteral("r_liteprofile,r_emailaddress,w_member_social")}};
    for (const auto &[name, value] : items)
        query.addQueryItem(name, encoded(value));
    url.setQuery(query);
    return url;
}

QUrl LinkedInSignIn::tokenAddress(const QUrl &origin)
{
    return onOrigin(origin, QStringLiteral("/uas/oauth2/accessToken"));
}

LinkedInSignIn::RedirectOutcome LinkedInSignIn::matchRedirect(const QUrl &url, const QUrl &redirect,
                                                              const QString &state)
{
    if (!sameEndpoint(url, redirect))
        return {};
    const QUrlQuery query(url);
    const auto item = [&query](const char *name) {
        return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    const QString error = item("error");
    if (error == QLatin1String("user_cancelled_login") || error == QLatin1String("user_cancelled_authorize"))
        return {Redirect::cancelled, QString()};
    if (state.isEmpty() || item("state") != state)
        return {Redirect::wrongState, QString()};
    if (!error.isEmpty() || !query.hasQueryItem(QStringLiteral("code")) || item("code").isEmpty())
        return {Redirect::failed, QString()};
    return {Redirect::code, item("code")};
}

QByteArray LinkedInSignIn::tokenRequestBody(const QString &code, const QString &redirectUri,
                                            const QString &clientId, const QString &clientSecret)
{
    const QList<std::pair<const char *, QString>> fields{{"grant_type", QStringLiteral("authorization_code")},
                                                         {"code", code},
                                                         {"redirect_uri", redirectUri},
                                                         {"client_id", clientId},
                                                         {"client_secret", clientSecret}};
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += name;
        body += '=';
        body += QUrl::toPercentEncoding(value);
    }
    return body;
}

LinkedInSignIn::ExchangeOutcome LinkedInSignIn::exchangeOutcome(int status, const QByteArray &body)
{
    if (status != 200)
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonValue token = document.object().value(QLatin1String("access_token"));
    if (!token.isString() || token.toString().isEmpty())
        return {Exchange::noToken, QString()};
    return {Exchange::token, token.toString()};
}

QString LinkedInSignIn::newState()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / qsizetype(sizeof(quint32)));
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

void LinkedInSignIn::setDocVM(DocumentViewModel *docVM)
{
    if (m_docVM == docVM)
        return;
    m_docVM = docVM;
    emit docVMChanged();
}

void LinkedInSignIn::start()
{
    m_ended = false;
    m_state = newState();
    const Credentials credentials = storedCredentials();
    const QUrl page = credentials.clientId.isEmpty()
                          ? QUrl()
                          : authorizationAddress(IdentityClientSettings::linkedInOrigin(),
                                                 credentials.clientId, credentials.redirectUri, m_state);
    if (page.isEmpty())
        qCInfo(lcLinkedInSignIn) << "No LinkedIn registration is stored: no sign-in page";
    if (page != m_authorizationUrl) {
        m_authorizationUrl = page;
        emit authorizationUrlChanged();
    }
}

bool LinkedInSignIn::navigationRequested(const QUrl &url)
{
    const QUrl redirect(storedCredentials().redirectUri, QUrl::StrictMode);
    const RedirectOutcome outcome = matchRedirect(url, redirect, m_state);
    switch (outcome.kind) {
    case Redirect::elsewhere:
        return true;
    case Redirect::cancelled:
        qCInfo(lcLinkedInSignIn) << "The learner cancelled LinkedIn's sign-in";
        cancel();
        return false;
    case Redirect::wrongState:
        qCWarning(lcLinkedInSignIn) << "LinkedIn's answer carries another state: nothing is exchanged";
        fail(QStringLiteral("linkedInSignInRefused"));
        return false;
    case Redirect::failed:
        qCInfo(lcLinkedInSignIn) << "LinkedIn's sign-in ended without a code";
        fail(QStringLiteral("linkedInSignInFailed"));
        return false;
    case Redirect::code:
        exchange(outcome.code);
        return false;
    }
    return false;
}

void LinkedInSignIn::exchange(const QString &code)
{
    // One exchange per state: a second answer changes nothing.
    if (m_ended || m_reply)
        return;
    m_state.clear();
    const Credentials credentials = storedCredentials();
    const QString secret =
        SecureStore::shared().value(SecureStore::linkedInClientSecretAccount()).value_or(QString());
    QNetworkRequest request(tokenAddress(IdentityClientSettings::linkedInOrigin()));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(0);
    const quint64 generation = ++m_generation;
    m_reply = m_network.post(request,
                             tokenRequestBody(code, credentials.redirectUri, credentials.clientId, secret));
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { replied(reply, false); });
    Clock::shared().singleShot(exchangeTimeoutMs, this, [this, generation] {
        if (generation == m_generation && m_reply)
            replied(m_reply, true);
    });
    emit isExchangingChanged();
}

void LinkedInSignIn::replied(QNetworkReply *reply, bool timedOut)
{
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    ++m_generation;
    reply->disconnect(this);
    if (timedOut)
        reply->abort();
    reply->deleteLater();
    emit isExchangingChanged();
    const int status = timedOut || reply->error() == QNetworkReply::OperationCanceledError
                           ? 0
                           : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const ExchangeOutcome outcome = exchangeOutcome(status, timedOut ? QByteArray() : reply->readAll());
    switch (outcome.kind) {
    case Exchange::token:
        qCInfo(lcLinkedInSignIn) << "LinkedIn gave a token: the certificate is shared";
        m_ended = true;
        if (m_docVM) {
            m_docVM->setLinkedInAccessToken(outcome.token);
            m_docVM->shareToLinkedIn(outcome.token, m_docVM->linkedInShareId());
        }
        emit finished(true);
        return;
    case Exchange::noToken:
        qCInfo(lcLinkedInSignIn) << "LinkedIn's answer holds no token: nothing is shared";
        m_ended = true;
        emit finished(false);
        return;
    case Exchange::failed:
        qCWarning(lcLinkedInSignIn).nospace()
            << "LinkedIn's token request failed (status " << status << (timedOut ? ", timed out" : "") << ")";
        fail(timedOut || status == 0 ? QStringLiteral("linkedInSignInNoConnection")
                                     : QStringLiteral("linkedInSignInFailed"));
        return;
    }
}

void LinkedInSignIn::fail(const QString &key)
{
    if (m_ended)
        return;
    m_ended = true;
    m_state.clear();
    m_failureMessage = localized(key);
    emit failureMessageChanged();
}

void LinkedInSignIn::cancel()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        ++m_generation;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        emit isExchangingChanged();
    }
    m_ended = true;
    m_state.clear();
    emit dismissRequested();
}

void LinkedInSignIn::acknowledgeFailure()
{
    if (m_failureMessage.isEmpty())
        return;
    m_failureMessage.clear();
    emit failureMessageChanged();
    emit dismissRequested();
}
