#include "api/ApiEndpoint.h"

#include "api/HostAndPort.h"
#include "base/Auth.h"
#include "kit/RecentValues.h"

namespace {

ApiEndpoint *installedEndpoint = nullptr;

} // namespace

ApiEndpoint &ApiEndpoint::shared()
{
    static ApiEndpoint *own = new ApiEndpoint;
    return installedEndpoint ? *installedEndpoint : *own;
}

void ApiEndpoint::setShared(ApiEndpoint *endpoint)
{
    installedEndpoint = endpoint;
}

ApiEndpoint::ApiEndpoint(QObject *parent) : QObject(parent), m_host(QStringLiteral(VELMORA_DEFAULT_API_HOST))
{
}

void ApiEndpoint::setHost(const QString &host)
{
    if (host == m_host)
        return;
    m_host = host;
    emit hostChanged();
}

void ApiEndpoint::setPort(std::optional<int> port)
{
    if (port == m_port)
        return;
    m_port = port;
    emit portChanged();
}

QString ApiEndpoint::authority() const
{
    return m_port ? m_host + QLatin1Char(':') + QString::number(*m_port) : m_host;
}

void ApiEndpoint::moveTo(const QString &host, std::optional<int> port)
{
    setHost(host);
    setPort(port);
}

void ApiEndpoint::setStandalone(bool standalone)
{
    if (standalone == m_standalone)
        return;
    m_standalone = standalone;
    emit standaloneChanged();
}

QString ApiEndpoint::barePrefix()
{
    return QStringLiteral("/api/mobile");
}

QString ApiEndpoint::editionPrefix()
{
    return QStringLiteral("/brantholm/brantholmapi/api/mobile");
}

QString ApiEndpoint::prefix() const
{
    return m_standalone ? barePrefix() : editionPrefix();
}

URLComponents ApiEndpoint::components(const QString &path) const
{
    URLComponents components;
    components.scheme = scheme();
    components.host = m_host;
    components.port = m_port;
    components.setPath(path);
    return components;
}

std::optional<QUrl> ApiEndpoint::url(const QString &path, const QList<URLQueryItem> &queryItems) const
{
    URLComponents parts = components(path);
    for (const URLQueryItem &item : queryItems)
        parts.appendQueryItem(item);
    return parts.url();
}

URLComponents ApiEndpoint::routeComponents(const QString &routePath) const
{
    return components(prefix() + routePath);
}

std::optional<QUrl> ApiEndpoint::routeURL(const QString &routePath,
                                          const QList<URLQueryItem> &queryItems) const
{
    // Glued to the prefix, a relative path would still make a path ("/api/mobiletodo").
    if (!routePath.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return url(prefix() + routePath, queryItems);
}

bool ApiEndpoint::isApiHost(const QUrl &url) const
{
    if (url.scheme() != scheme())
        return false;
    if (url.host().compare(m_host, Qt::CaseInsensitive) != 0)
        return false;
    return url.port(443) == m_port.value_or(443);
}

bool ApiEndpoint::isSessionServer() const
{
    const std::optional<QString> session = Auth::sessionServer();
    if (!session)
        return true;
    // Every request asks this, with the same two texts: each thread keeps its last few answers, so
    // that a request does not parse both addresses again.
    std::pair<QString, QString> texts{*session, authority()};
    thread_local RecentValues<std::pair<QString, QString>, bool, 4> answered;
    if (const bool *known = answered.find(texts))
        return *known;
    const std::optional<HostAndPort> server = HostAndPort::parse(texts.first);
    const bool same = server && server == HostAndPort::parse(texts.second);
    answered.keep(std::move(texts), same);
    return same;
}

void ApiEndpoint::adoptAsSessionServer() const
{
    Auth::setSessionServer(authority());
}

std::optional<QString> ApiEndpoint::bearerToken() const
{
    if (!isSessionServer())
        return std::nullopt;
    return Auth::token();
}
