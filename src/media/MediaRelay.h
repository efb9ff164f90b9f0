#pragma once

#include "media/MediaFetch.h"
#include "media/MediaLoadingRequest.h"
#include "media/RelayLimits.h"
#include "media/RelayedSource.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class MediaRelayServer;
class MediaRelaySources;
class QThread;

// The media relay: an HTTP server bound to 127.0.0.1 in its own thread, which serves each
// registered network source on an unguessable loopback address so that Qt Multimedia can play it.
// - Every source gets a random 128-bit path, which lives as long as its RelayedSource.
// - GET and HEAD only (405 otherwise); an unknown path is 404; Range is passed through, and so are
//   the reply's status, Content-Range and Content-Type; at most maxConnections players at once
//   (503 beyond).
// - It fetches http and https only, with verified TLS and the process's trust, and follows
//   redirects itself (http and https only).
// - "Authorization: Bearer" goes only with an https request to the signed-in account's API host and
//   port (ApiEndpoint); a redirect to another scheme, host or port drops it. The token is never logged.
// - It streams: a slow player slows the fetch down instead of filling memory.
class MediaRelay : public QObject {
    Q_OBJECT

public:
    using Limits = RelayLimits;

    explicit MediaRelay(QObject *parent = nullptr);
    ~MediaRelay() override;

    // The process's relay; tests install their own, nullptr puts it back.
    static MediaRelay &shared();
    static void setShared(MediaRelay *relay);

    // Applies before the first source is added.
    void setLimits(const Limits &limits);

    // Serves an http or https address (an invalid handle for any other scheme, and nothing is
    // fetched). Whether the bearer token goes with it is decided now, on the caller's thread. A file
    // name, when given, ends the loopback path, so that a player may guess the type from it.
    RelayedSource add(const QUrl &source, const QString &fileName = QString());
    // Serves a source that answers ranges itself; its calls come on `context`'s thread, and stop
    // once `context` is gone. The source lives at least as long as `context`.
    RelayedSource add(MediaRangeSource *source, QObject *context, const QString &fileName = QString());

    // Starts one fetch of the whole address; nullptr for a scheme other than http and https.
    std::shared_ptr<MediaFetch> fetch(const QUrl &url, QObject *receiver, MediaFetchReports reports);

    // The loopback port; starts the relay's thread on first use. 0 when it cannot listen.
    quint16 port();
    // Sources registered now, and players' connections open now.
    int sourceCount() const;
    int connectionCount() const;

private:
    // Starts the thread and the listener on first use; nullptr when it cannot listen.
    MediaRelayServer *server();

    Limits m_limits;
    std::shared_ptr<MediaRelaySources> m_sources;
    MediaRelayServer *m_server = nullptr;
    QThread *m_thread = nullptr;
    quint16 m_port = 0;
    bool m_failed = false;
};
