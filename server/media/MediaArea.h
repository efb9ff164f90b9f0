#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"
#include "server/kit/Router.h"

#include <QJsonArray>
#include <QSslConfiguration>

#include <memory>

class HttpsServer;

// Web content outside the mobile API that the app's web views show: a small SCORM package, plain
// pages (one with links of every scheme and an inline script), and a small video file for the video
// page's HTML5 player. Files are built into the program and served as they are, with byte ranges, so
// that a video can seek.
//
// And the media the app plays and shows, as a platform's media storage would serve it:
// - audio and video files on the API host behind the bearer token, with byte ranges (206 and
//   Content-Range), GET and HEAD: /media/files/{audio|video}/{file};
// - the same files on a second loopback port (the media host) that takes no token, and a redirect
//   from the API host to it: /media/moved/{folder}/{file} (token needed) answers 302;
// - a generated source of any size up to 1 GB, for the relay's bench and its long-stream tests:
//   /media/generated/{N}mb.bin, on both hosts, streamed piece by piece;
// - pictures for the image strips, open to all: /media/pictures/strip-{1..3}.png, drawn on demand,
//   not-an-image.png (text that says it is a PNG), and any other name 404.
// The media host keeps a record of what it was asked (path, range, whether a token came with it),
// which tests read at /__test/media-host.
class MediaArea : public Area {
public:
    MediaArea();
    ~MediaArea() override;

    QString name() const override { return QStringLiteral("media"); }
    QStringList schema() const override { return {}; }
    bool seed(Database &, const QJsonObject &, QString *) override { return true; }
    void addRoutes(Router &router) override;

    // Starts the media host on a free loopback port with this TLS; the port, or 0 with a reason.
    quint16 startMediaHost(const QSslConfiguration &tls, QString *error);
    quint16 mediaHostPort() const;
    // What the media host was asked, oldest first (the last thousand requests).
    QJsonArray mediaHostRequests() const { return m_hostRequests; }

    // A built-in file, whole or the one byte range the request asks for.
    static ServerReply file(const ServerRequest &request);
    // A body of `size` bytes, whole or the one byte range the request asks for; `bytes` gives any
    // piece of it (offset, size).
    static ServerReply ranged(const ServerRequest &request, qint64 size, const QByteArray &contentType,
                              const std::function<QByteArray(qint64, qint64)> &bytes);
    // The generated source's bytes: the same for every run.
    static QByteArray generatedBytes(qint64 offset, qint64 size);

private:
    static ServerReply mediaFile(const ServerRequest &request);
    static ServerReply generated(const ServerRequest &request);
    static ServerReply picture(const ServerRequest &request);
    ServerReply moved(const ServerRequest &request) const;
    void recordHostRequest(const ServerRequest &request);

    Router m_hostRouter;
    std::unique_ptr<HttpsServer> m_host;
    QJsonArray m_hostRequests;
};
