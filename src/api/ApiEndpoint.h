#pragma once

#include "kit/URLConvertible.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// Where the platform's API lives for this process, and which bearer token goes there: the one place
// that answers the scheme, host, port and path prefix of every request of the API layer (the route
// table, the hand-built requests, the interceptor and the token refresh). The token goes only to this
// host and port over TLS.
class ApiEndpoint : public QObject {
    Q_OBJECT

public:
    static ApiEndpoint &shared();
    // Tests install their own; nullptr puts the process's own back.
    static void setShared(ApiEndpoint *endpoint);

    explicit ApiEndpoint(QObject *parent = nullptr);

    static QString scheme() { return QStringLiteral("https"); }

    // The host alone: no scheme, port or path.
    QString host() const { return m_host; }
    void setHost(const QString &host);
    // Absent means the scheme's default.
    std::optional<int> port() const { return m_port; }
    void setPort(std::optional<int> port);
    // "host" or "host:port".
    QString authority() const;
    // Moves the endpoint to another server in one step (a handed-over account's).
    void moveTo(const QString &host, std::optional<int> port);

    // The standalone edition speaks the bare "/api/mobile" paths; the partner editions take the
    // platform's prefix.
    bool isStandalone() const { return m_standalone; }
    void setStandalone(bool standalone);
    // The path prefix of the routes that follow the edition.
    QString prefix() const;
    static QString barePrefix();
    static QString editionPrefix();

    // An absolute URL on this server at a path from the server's root; absent when none can be formed.
    std::optional<QUrl> url(const QString &path, const QList<URLQueryItem> &queryItems = {}) const;
    URLComponents components(const QString &path) const;
    // The same at a route's path under the edition's prefix ("/todo" is "/api/mobile/todo" in the
    // standalone edition); a route path that does not begin with "/" forms no URL.
    std::optional<QUrl> routeURL(const QString &routePath, const QList<URLQueryItem> &queryItems = {}) const;
    URLComponents routeComponents(const QString &routePath) const;
    // Whether the URL goes to this server over TLS.
    bool isApiHost(const QUrl &url) const;
    // Whether this is the server the stored session signed in at (host and port). A session stored
    // without its server (from before servers were kept, or written by other means) follows the
    // endpoint, as it always did.
    bool isSessionServer() const;
    // Records this server as the signed-in session's; the sign-in completion calls it.
    void adoptAsSessionServer() const;
    // The signed-in account's bearer token, given only while the endpoint is the session's server: a
    // moved endpoint (another account's server, or --host/--port naming another) never receives it.
    std::optional<QString> bearerToken() const;

signals:
    void hostChanged();
    void portChanged();
    void standaloneChanged();

private:
    QString m_host;
    std::optional<int> m_port;
    bool m_standalone = true;
};
