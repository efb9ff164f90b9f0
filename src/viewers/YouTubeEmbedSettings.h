#pragma once

#include <QString>
#include <QUrl>

// Where the bundled YouTube page stands and what it loads, kept in the settings store so that a
// deployment (or a test) can move them. Left unset:
// - the page's base URL is "https://" and the edition's API host: the embed needs an https origin to
//   play, and the page stays on that origin;
// - the IFrame player API is YouTube's own script.
namespace YouTubeEmbedSettings {
QString pageBaseUrlKey();
QString iframeApiUrlKey();

QUrl pageBaseUrl();
QUrl iframeApiUrl();
} // namespace YouTubeEmbedSettings
