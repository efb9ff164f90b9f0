#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class MediaRelay;
class MediaRelayServer;
class MediaRelaySources;
class QThread;

// A source registered with the relay, served on its loopback address while this handle lives. Move
// only; the last handle going (or release()) forgets the source, and later requests for its address
// get 404. Made and dropped on any thread.
class RelayedSource {
public:
    RelayedSource() = default;
    ~RelayedSource();
    RelayedSource(RelayedSource &&other) noexcept;
    RelayedSource &operator=(RelayedSource &&other) noexcept;
    RelayedSource(const RelayedSource &) = delete;
    RelayedSource &operator=(const RelayedSource &) = delete;

    bool isValid() const { return !m_url.isEmpty(); }
    // http://127.0.0.1:PORT/<32 hex digits>[/<file name>]; empty for an invalid handle.
    QUrl url() const { return m_url; }
    void release();

private:
    friend class MediaRelay;
    std::shared_ptr<MediaRelaySources> m_sources;
    QByteArray m_id;
    QUrl m_url;
};

// One request of a player for a source that answers byte ranges itself (a caching item), in the
// shape of a resource loader's loading request: a content-information part (type, length, whether
// ranges work), filled once, and a data part, the range the player asked for, answered in one or
// more slices. The relay makes it on its own thread when the player's request comes; the source
// answers on its own thread; the answers go out on the player's connection. Thread-safe.
class MediaLoadingRequest {
public:
    virtual ~MediaLoadingRequest() = default;

    // The first byte the player asked for.
    virtual qint64 requestedOffset() const = 0;
    // How many bytes it asked for; -1 for everything to the end of the source.
    virtual qint64 requestedLength() const = 0;
    // The next byte to answer: requestedOffset() plus what respond() has given.
    virtual qint64 currentOffset() const = 0;
    // True until fillContentInformation() has been called.
    virtual bool wantsContentInformation() const = 0;

    // The source's content type and whole length (-1 when unknown). Needed before the first slice.
    virtual void fillContentInformation(const QByteArray &contentType, qint64 contentLength,
                                        bool byteRangeAccessSupported) = 0;
    // The next slice, from currentOffset() on; bytes past the requested range are cut off.
    virtual void respond(const QByteArray &bytes) = 0;
    // The range is answered: the reply ends.
    virtual void finishLoading() = 0;
    // The source cannot answer: a reply not yet begun becomes 502, one under way is cut off.
    virtual void finishLoadingWithError(const QString &error) = 0;

    virtual bool isFinished() const = 0;
    virtual bool isCancelled() const = 0;
};

// What the relay asks of a source that answers byte ranges itself. Its calls come on the thread of
// the QObject that add() was given.
class MediaRangeSource {
public:
    virtual ~MediaRangeSource() = default;
    // A player's request: answer it now or keep it until the bytes come.
    virtual void shouldWaitForLoading(const std::shared_ptr<MediaLoadingRequest> &request) = 0;
    // The player went away before the request was finished: never answer it again.
    virtual void didCancel(const std::shared_ptr<MediaLoadingRequest> &request) = 0;
};

// The relay's streaming fetch of one address, as a caching item uses it: the same rules for
// schemes, redirects, trust and the bearer token as the relay's own requests. Its reports come on
// the receiver's thread, in order; none comes after cancel() or once the receiver is gone.
struct MediaFetchReports {
    // Each response: the status, the content type and the length it announces (-1 when none).
    std::function<void(int status, const QByteArray &contentType, qint64 expectedLength)> response;
    std::function<void(const QByteArray &bytes)> bytes;
    // The end: an empty text when the fetch completed, else why it failed.
    std::function<void(const QString &error)> finished;
};

class MediaFetch {
public:
    virtual ~MediaFetch() = default;
    virtual void cancel() = 0;
};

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
    struct Limits {
        int maxConnections = 16;
        // The request line and header fields of a player's request.
        int maxHeaderBytes = 16 * 1024;
        // Bytes held for one connection before the fetch is slowed down.
        qint64 bufferBytes = 1024 * 1024;
        int maxRedirects = 8;
        // A player that sends no complete request within this is closed.
        int requestTimeoutMs = 30000;
    };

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
