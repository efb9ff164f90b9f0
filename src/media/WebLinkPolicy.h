#pragma once

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// The one link policy of the app's web views.
// - A view of server HTML is never navigated by a link: a tapped link (or a new-window request) with
//   http, https or mailto opens through the browser opener; anything else (javascript:, file:, custom
//   schemes) is ignored with a log line.
// - Pages that need scripts keep them and open other origins' top-level navigations outside under the
//   same scheme rule.
// - Views that load an address from the server load http and https only.
class WebLinkPolicy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WebLinkPolicy(QObject *parent = nullptr);

    // http, https or mailto: the schemes a link may leave the app with (as in rich-text labels).
    Q_INVOKABLE static bool opensOutside(const QUrl &url);
    // http or https with a host: what a view may load from an address the server gave.
    Q_INVOKABLE static bool isLoadable(const QUrl &url);
    // Whether the address is on the page's own origin (scheme, host and port).
    Q_INVOKABLE static bool sameOrigin(const QUrl &url, const QUrl &page);

    // A tapped link or a new-window request: handed to the browser opener when opensOutside(),
    // otherwise ignored with a log line. True when it was handed over.
    Q_INVOKABLE bool openOutside(const QUrl &url) const;
};
