#include "media/Upstream.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Errors that stand for an HTTP status the server sent: the reply itself is complete.
bool isStatusError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
}

} // namespace

Upstream::Upstream(QNetworkAccessManager *network, const QUrl &url, relaydetail::Credentials credentials,
                   bool head, QByteArray range, qint64 bufferBytes, int maxRedirects)
    : m_network(network), m_url(url), m_credentials(std::move(credentials)), m_head(head),
      m_range(std::move(range)), m_bufferBytes(bufferBytes), m_redirectsLeft(maxRedirects)
{
}

Upstream::~Upstream()
{
    abort();
}

bool Upstream::isFetchable(const QUrl &url)
{
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

void Upstream::abort()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

QByteArray Upstream::header(const QByteArray &name) const
{
    return m_reply ? m_reply->rawHeader(name) : QByteArray();
}

qint64 Upstream::available() const
{
    return m_reply ? m_reply->bytesAvailable() : 0;
}

QByteArray Upstream::read(qint64 most)
{
    return m_reply ? m_reply->read(most) : QByteArray();
}

void Upstream::send()
{
    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Bytes as the server sends them: a length and a range stay true.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!m_range.isEmpty())
        request.setRawHeader("Range", m_range);
    m_sentToken = m_credentials.goesTo(m_url);
    if (m_sentToken)
        request.setRawHeader("Authorization", "Bearer " + *m_credentials.bearer);
    m_reply = m_head ? m_network->head(request) : m_network->get(request);
    if (m_bufferBytes > 0)
        m_reply->setReadBufferSize(m_bufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Upstream::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (m_responded && readable)
            readable();
    });
    connect(m_reply, &QNetworkReply::finished, this, &Upstream::onFinished);
}

void Upstream::onMetaData()
{
    if (m_responded || !m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    const int code = status.toInt();
    if (isRedirect(code) && m_reply->hasRawHeader("Location")) {
        followRedirect(code);
        return;
    }
    m_status = code;
    m_responded = true;
    if (responded)
        responded();
}

void Upstream::followRedirect(int code)
{
    const QUrl target = m_url.resolved(QUrl::fromEncoded(m_reply->rawHeader("Location")));
    abort();
    if (!isFetchable(target) || m_redirectsLeft-- <= 0) {
        fail(QStringLiteral("The redirect cannot be followed."));
        return;
    }
    if (code == 303)
        m_range.clear();
    m_url = target;
    send();
}

void Upstream::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    if (!m_responded) {
        onMetaData();
        // Sent on by a redirect, or refused.
        if (m_reply != reply || m_done)
            return;
        if (!m_responded) {
            // No HTTP answer at all: refused, unreachable, TLS not verified.
            fail(reply->errorString());
            return;
        }
    }
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError && !isStatusError(error))
        m_error = reply->errorString();
    m_done = true;
    if (done)
        done();
}

void Upstream::fail(const QString &error)
{
    m_error = error.isEmpty() ? QStringLiteral("The source cannot be fetched.") : error;
    m_done = true;
    if (done)
        done();
}
