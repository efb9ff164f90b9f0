#include "api/HostAndPort.h"

#include "api/ApiEndpoint.h"

#include <QUrl>

std::optional<HostAndPort> HostAndPort::parse(const QString &text)
{
    QString bare = text.trimmed();
    bare.remove(QStringLiteral("https://"));
    if (bare.endsWith(QLatin1Char('/')))
        bare.chop(1);
    if (bare.isEmpty() || bare.contains(QLatin1Char('/')) || bare.contains(QLatin1Char('?')) ||
        bare.contains(QLatin1Char('#')) || bare.contains(QLatin1Char('@')))
        return std::nullopt;
    const QUrl url(QStringLiteral("https://") + bare, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return HostAndPort{url.host(), url.port(443)};
}

std::optional<HostAndPort> HostAndPort::current()
{
    const ApiEndpoint &endpoint = ApiEndpoint::shared();
    std::optional<HostAndPort> api = parse(endpoint.host());
    if (api && endpoint.port())
        api->port = *endpoint.port();
    return api;
}

bool HostAndPort::same(const QString &a, const QString &b)
{
    const auto first = parse(a);
    return first && first == parse(b);
}

QString HostAndPort::toString() const
{
    return port == 443 ? host : QStringLiteral("%1:%2").arg(host).arg(port);
}
