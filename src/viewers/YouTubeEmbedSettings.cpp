#include "viewers/YouTubeEmbedSettings.h"

#include "base/ZvUserDefault.h"

namespace YouTubeEmbedSettings {

QString pageBaseUrlKey()
{
    return QStringLiteral("youTubePageBaseUrl");
}

QString iframeApiUrlKey()
{
    return QStringLiteral("youTubeIframeApiUrl");
}

QUrl pageBaseUrl()
{
    const QString fallback = QStringLiteral("https://%1/").arg(QLatin1String(VELMORA_DEFAULT_API_HOST));
    const QUrl url(ZvUserDefault<QString>(fallback, pageBaseUrlKey()).wrappedValue());
    // The page needs an https origin; anything else falls back to the default.
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl(fallback);
    return url;
}

QUrl iframeApiUrl()
{
    const QString fallback = QStringLiteral("https://www.youtube.com/iframe_api");
    const QUrl url(ZvUserDefault<QString>(fallback, iframeApiUrlKey()).wrappedValue());
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl(fallback);
    return url;
}

} // namespace YouTubeEmbedSettings
