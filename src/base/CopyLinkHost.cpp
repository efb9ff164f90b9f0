#include "base/CopyLinkHost.h"

#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"

#include <QUrl>

#include <optional>

namespace {

std::optional<QUrl> webUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed,
                   QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

int defaultPort(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") ? 80 : 443;
}

} // namespace

bool CopyLinkHost::sameWebHost(const QString &a, const QString &b)
{
    const std::optional<QUrl> first = webUrl(a);
    const std::optional<QUrl> second = webUrl(b);
    return first && second && first->host() == second->host() &&
           first->port(defaultPort(*first)) == second->port(defaultPort(*second));
}

bool CopyLinkHost::isForeign(const QString &copyLinkHost, SettingsStore *store)
{
    if (copyLinkHost.isEmpty())
        return false;
    return !sameWebHost(copyLinkHost,
                        ZvUserDefault<QString>(QString(), StoredKeys::baseUrl(), store).wrappedValue());
}
