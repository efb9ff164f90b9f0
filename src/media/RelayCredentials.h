#pragma once

#include "api/ApiEndpoint.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// Held by the relay's classes below, so not in an anonymous namespace.
namespace relaydetail {

// Scheme, host and port: where a token may go.
struct Origin {
    QString scheme;
    QString host;
    int port = -1;

    static Origin of(const QUrl &url)
    {
        const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
        return {url.scheme(), url.host().toLower(), url.port(defaultPort)};
    }
    bool operator==(const Origin &other) const
    {
        return scheme == other.scheme && host == other.host && port == other.port;
    }
};

// What goes with a fetch of a source: the bearer token, with the origin it may go to.
struct Credentials {
    std::optional<QByteArray> bearer;
    Origin origin;

    static Credentials forSource(const QUrl &url)
    {
        Credentials credentials;
        const ApiEndpoint &endpoint = ApiEndpoint::shared();
        if (url.scheme() == QLatin1String("https") && endpoint.isApiHost(url)) {
            if (const std::optional<QString> token = endpoint.bearerToken(); token && !token->isEmpty()) {
                credentials.bearer = token->toUtf8();
                credentials.origin = Origin::of(url);
            }
        }
        return credentials;
    }
    // Only over https, only to the origin the token was given for.
    bool goesTo(const QUrl &url) const
    {
        return bearer && url.scheme() == QLatin1String("https") && Origin::of(url) == origin;
    }
};

} // namespace relaydetail
