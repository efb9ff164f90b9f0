#include "media/WebLinkPolicy.h"

#include "auth/BrowserOpener.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWebLinks, "velmora.web.links", QtWarningMsg)

WebLinkPolicy::WebLinkPolicy(QObject *parent) : QObject(parent) {}

bool WebLinkPolicy::opensOutside(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return isLoadable(url);
}

bool WebLinkPolicy::isLoadable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool WebLinkPolicy::sameOrigin(const QUrl &url, const QUrl &page)
{
    return url.isValid() && page.isValid() && url.scheme().compare(page.scheme(), Qt::CaseInsensitive) == 0 &&
           url.host().compare(page.host(), Qt::CaseInsensitive) == 0 &&
           url.port(url.scheme() == QLatin1String("https") ? 443 : 80) ==
               page.port(page.scheme() == QLatin1String("https") ? 443 : 80);
}

bool WebLinkPolicy::openOutside(const QUrl &url) const
{
    if (!opensOutside(url)) {
        // The scheme only: the rest of an address may carry anything.
        qCInfo(lcWebLinks) << "Ignored a web link with the scheme" << url.scheme();
        return false;
    }
    if (!BrowserOpener::shared().openUrl(url)) {
        qCInfo(lcWebLinks) << "No browser took a web link to" << url.host();
        return false;
    }
    return true;
}
