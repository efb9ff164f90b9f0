#include "media/MediaRelay.h"

#include "api/ApiEndpoint.h"
#include "common/HttpHead.h"
#include "kit/NetworkAccessManager.h"

#include <QHash>
#include <QHostAddress>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {

MediaRelay *installedRelay = nullptr;

// A chunk read from a fetch at a time.
constexpr qint64 chunkBytes = 64 * 1024;

// A reply the relay makes itself: no body but a short text.
QByteArray plainReply(int status, const QByteArray &extraHeaders = QByteArray())
{
    const QByteArray text = HttpHead::reasonPhrase(status) + '\n';
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + HttpHead::reasonPhrase(status) +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(text.size()) + "\r\n" +
           extraHeaders + "Connection: close\r\n\r\n" + text;
}

bool isFetchable(const QUrl &url)
{
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace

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

using relaydetail::Credentials;
using relaydetail::Origin;

namespace {

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Errors that stand for an HTTP status the server sent: the reply itself is complete.
bool isStatusError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
}

} // namespace

// ------------------------------------------------------------------------------------------------
// A way to run code on an object's thread from any other thread, that does nothing once the object
// is gone: its destruction closes the gate (under the lock) before its posted events are dropped.

class ThreadGate {
public:
    static std::shared_ptr<ThreadGate> on(QObject *target)
    {
        auto gate = std::make_shared<ThreadGate>();
        gate->m_target = target;
        QObject::connect(target, &QObject::destroyed, [weak = std::weak_ptr<ThreadGate>(gate)] {
            if (const std::shared_ptr<ThreadGate> closing = weak.lock()) {
                std::lock_guard lock(closing->m_mutex);
                closing->m_target = nullptr;
            }
        });
        return gate;
    }

    // Runs the action on the object's thread, unless the object is gone by then.
    void post(std::function<void()> action)
    {
        std::lock_guard lock(m_mutex);
        if (m_target)
            QMetaObject::invokeMethod(m_target, std::move(action), Qt::QueuedConnection);
    }
    bool isOpen() const
    {
        std::lock_guard lock(m_mutex);
        return m_target != nullptr;
    }

private:
    mutable std::mutex m_mutex;
    QObject *m_target = nullptr;
};

// ------------------------------------------------------------------------------------------------
// The registered sources, shared by the relay's thread and every handle.

struct RelayEntry {
    QUrl url;
    Credentials credentials;
    MediaRangeSource *rangeSource = nullptr;
    // The range source's own thread.
    std::shared_ptr<ThreadGate> context;
};

class MediaRelaySources {
public:
    std::shared_ptr<const RelayEntry> find(const QByteArray &id) const
    {
        std::lock_guard lock(m_mutex);
        return m_entries.value(id);
    }
    QByteArray insert(std::shared_ptr<const RelayEntry> entry)
    {
        std::lock_guard lock(m_mutex);
        QByteArray id;
        do {
            quint64 words[2];
            QRandomGenerator::system()->fillRange(words);
            id = QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
        } while (m_entries.contains(id));
        m_entries.insert(id, std::move(entry));
        return id;
    }
    void remove(const QByteArray &id)
    {
        std::function<void(const QByteArray &)> forgotten;
        {
            std::lock_guard lock(m_mutex);
            if (!m_entries.remove(id))
                return;
            forgotten = m_forgotten;
        }
        if (forgotten)
            forgotten(id);
    }
    int count() const
    {
        std::lock_guard lock(m_mutex);
        return int(m_entries.size());
    }
    // The source, if still registered, with other credentials from now on.
    std::shared_ptr<const RelayEntry> withCredentials(const QByteArray &id, const Credentials &credentials)
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<const RelayEntry> entry = m_entries.value(id);
        if (!entry)
            return nullptr;
        auto changed = std::make_shared<RelayEntry>(*entry);
        changed->credentials = credentials;
        m_entries.insert(id, changed);
        return changed;
    }
    // Told of each source forgotten (on the thread that forgets it).
    void setForgotten(std::function<void(const QByteArray &)> forgotten)
    {
        std::lock_guard lock(m_mutex);
        m_forgotten = std::move(forgotten);
    }

private:
    mutable std::mutex m_mutex;
    QHash<QByteArray, std::shared_ptr<const RelayEntry>> m_entries;
    std::function<void(const QByteArray &)> m_forgotten;
};

// ------------------------------------------------------------------------------------------------
// A way to reach the relay's server from any thread while it exists.

struct ServerLink {
    std::mutex mutex;
    MediaRelayServer *server = nullptr;

    // Runs `action` on the relay's thread, unless the server is gone.
    void post(std::function<void(MediaRelayServer &)> action);
};

// ------------------------------------------------------------------------------------------------
// One fetch on the relay's thread: follows redirects itself (http and https only), carries the token
// only to its origin, and reads at the pace of its consumer.

class Upstream : public QObject {
public:
    Upstream(QNetworkAccessManager *network, const QUrl &url, Credentials credentials, bool head,
             QByteArray range, qint64 bufferBytes, int maxRedirects)
        : m_network(network), m_url(url), m_credentials(std::move(credentials)), m_head(head),
          m_range(std::move(range)), m_bufferBytes(bufferBytes), m_redirectsLeft(maxRedirects)
    {
    }
    ~Upstream() override { abort(); }

    void start() { send(); }
    void abort()
    {
        if (!m_reply)
            return;
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }

    int status() const { return m_status; }
    QByteArray header(const QByteArray &name) const
    {
        return m_reply ? m_reply->rawHeader(name) : QByteArray();
    }
    qint64 available() const { return m_reply ? m_reply->bytesAvailable() : 0; }
    QByteArray read(qint64 most) { return m_reply ? m_reply->read(most) : QByteArray(); }
    bool isDone() const { return m_done; }
    QString error() const { return m_error; }
    // The last request carried the token.
    bool sentToken() const { return m_sentToken; }

    // The final response's status and header fields are known.
    std::function<void()> responded;
    // Bytes wait to be read.
    std::function<void()> readable;
    // No more bytes come; error() tells whether the transfer failed.
    std::function<void()> done;

private:
    void send()
    {
        QNetworkRequest request(m_url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        // Bytes as the server sends them: a length and a range stay true.
        request.setRawHeader("Accept-Encoding", "identity");
        if (!m_range.isEmpty())
            request.setRawHeader("Range", m_range);
        m_sentToken = m_credentials.goesTo(m_url);
        if (m_sentToken)
            request.setRawHeader("Authorization", "Bearer " + *m_credentials.bearer);
        m_reply = m_head ? m_network->head(request) : m_network->get(request);
        if (m_bufferBytes > 0)
            m_reply->setReadBufferSize(m_bufferBytes);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &Upstream::onMetaData);
        connect(m_reply, &QNetworkReply::readyRead, this, [this] {
            if (m_responded && readable)
                readable();
        });
        connect(m_reply, &QNetworkReply::finished, this, &Upstream::onFinished);
    }

    void onMetaData()
    {
        if (m_responded || !m_reply)
            return;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        const int code = status.toInt();
        if (isRedirect(code) && m_reply->hasRawHeader("Location")) {
            followRedirect(code);
            return;
        }
        m_status = code;
        m_responded = true;
        if (responded)
            responded();
    }

    void followRedirect(int code)
    {
        const QUrl target = m_url.resolved(QUrl::fromEncoded(m_reply->rawHeader("Location")));
        abort();
        if (!isFetchable(target) || m_redirectsLeft-- <= 0) {
            fail(QStringLiteral("The redirect cannot be followed."));
            return;
        }
        if (code == 303)
            m_range.clear();
        m_url = target;
        send();
    }

    void onFinished()
    {
        QNetworkReply *reply = m_reply;
        if (!reply)
            return;
        if (!m_responded) {
            onMetaData();
            // Sent on by a redirect, or refused.
            if (m_reply != reply || m_done)
                return;
            if (!m_responded) {
                // No HTTP answer at all: refused, unreachable, TLS not verified.
                fail(reply->errorString());
                return;
            }
        }
        const QNetworkReply::NetworkError error = reply->error();
        if (error != QNetworkReply::NoError && !isStatusError(error))
            m_error = reply->errorString();
        m_done = true;
        if (done)
            done();
    }

    void fail(const QString &error)
    {
        m_error = error.isEmpty() ? QStringLiteral("The source cannot be fetched.") : error;
        m_done = true;
        if (done)
            done();
    }

    QNetworkAccessManager *m_network;
    QUrl m_url;
    Credentials m_credentials;
    bool m_head;
    QByteArray m_range;
    qint64 m_bufferBytes;
    int m_redirectsLeft;
    QPointer<QNetworkReply> m_reply;
    int m_status = 0;
    bool m_responded = false;
    bool m_done = false;
    bool m_sentToken = false;
    QString m_error;
};

// ------------------------------------------------------------------------------------------------
// A player's request for a source that answers ranges itself.

class LoadingRequest : public MediaLoadingRequest {
public:
    LoadingRequest(std::weak_ptr<ServerLink> link, quint64 connection, qint64 offset, qint64 length)
        : m_link(std::move(link)), m_connection(connection), m_offset(offset), m_length(length),
          m_current(offset)
    {
    }

    qint64 requestedOffset() const override { return m_offset; }
    qint64 requestedLength() const override { return m_length; }
    qint64 currentOffset() const override
    {
        std::lock_guard lock(m_mutex);
        return m_current;
    }
    bool wantsContentInformation() const override
    {
        std::lock_guard lock(m_mutex);
        return !m_informed;
    }
    void fillContentInformation(const QByteArray &contentType, qint64 contentLength,
                                bool byteRangeAccessSupported) override;
    void respond(const QByteArray &bytes) override;
    void finishLoading() override;
    void finishLoadingWithError(const QString &error) override;
    bool isFinished() const override
    {
        std::lock_guard lock(m_mutex);
        return m_finished;
    }
    bool isCancelled() const override
    {
        std::lock_guard lock(m_mutex);
        return m_cancelled;
    }

    void cancel()
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    quint64 connection() const { return m_connection; }

private:
    // Whether answers still go out.
    bool open() const { return !m_finished && !m_cancelled; }
    void post(std::function<void(MediaRelayServer &)> action) const
    {
        if (const std::shared_ptr<ServerLink> link = m_link.lock())
            link->post(std::move(action));
    }

    std::weak_ptr<ServerLink> m_link;
    quint64 m_connection;
    qint64 m_offset;
    qint64 m_length;
    mutable std::mutex m_mutex;
    qint64 m_current;
    bool m_informed = false;
    bool m_finished = false;
    bool m_cancelled = false;
};

// ------------------------------------------------------------------------------------------------
// The server on the relay's thread.

class MediaRelayServer : public QObject {
public:
    MediaRelayServer(std::shared_ptr<MediaRelaySources> sources, MediaRelay::Limits limits)
        : m_sources(std::move(sources)), m_limits(limits), m_link(std::make_shared<ServerLink>())
    {
        m_link->server = this;
    }
    ~MediaRelayServer() override
    {
        {
            std::lock_guard lock(m_link->mutex);
            m_link->server = nullptr;
        }
        m_sources->setForgotten({});
        QList<quint64> open;
        for (const auto &entry : m_connections)
            open.append(entry.first);
        for (quint64 id : open)
            closeConnection(id, true);
    }

    // On the relay's thread.
    quint16 listen()
    {
        m_network = new NetworkAccessManager(this);
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &MediaRelayServer::accept);
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return 0;
        std::weak_ptr<ServerLink> link = m_link;
        m_sources->setForgotten([link](const QByteArray &id) {
            if (const std::shared_ptr<ServerLink> alive = link.lock())
                alive->post([id](MediaRelayServer &server) { server.forget(id); });
        });
        return m_server->serverPort();
    }

    std::weak_ptr<ServerLink> link() const { return m_link; }

    // How the server asks the main thread for the present token of a source (its id and address) for
    // one connection; the answer comes back as retryWith(). Set before the thread starts.
    using TokenAsker = std::function<void(const QByteArray &source, const QUrl &url, quint64 connection)>;
    void setTokenAsker(TokenAsker asker) { m_askForToken = std::move(asker); }

    void retryWith(quint64 id, const QByteArray &source, const Credentials &credentials)
    {
        std::shared_ptr<const RelayEntry> entry = m_sources->withCredentials(source, credentials);
        Connection *c = connection(id);
        if (!c)
            return;
        if (!entry) {
            // Forgotten meanwhile.
            refuse(id, 404);
            return;
        }
        c->entry = std::move(entry);
        fetch(id, c->range);
    }
    QNetworkAccessManager *network() const { return m_network; }
    const MediaRelay::Limits &limits() const { return m_limits; }
    int connectionCount() const { return m_connectionCount.load(); }

    // A loading request's answers.
    void informed(quint64 id, const QByteArray &type, qint64 length, bool ranges);
    void answered(quint64 id, const QByteArray &bytes);
    void finished(quint64 id, const std::optional<QString> &error);

private:
    struct Connection {
        QTcpSocket *socket = nullptr;
        QTimer *timeout = nullptr;
        QByteArray buffer;
        bool head = false;
        bool requested = false;
        bool headersSent = false;
        // Asked once more with the present token after the API host refused an older one.
        bool retried = false;
        QByteArray range;
        QByteArray id;
        std::unique_ptr<Upstream> upstream;
        std::shared_ptr<LoadingRequest> loading;
        std::shared_ptr<const RelayEntry> entry;
        // A range source's answer: where its body ends (-1: at close), and what has gone out.
        qint64 bodyEnd = -1;
        qint64 sent = 0;
        QByteArray early;
    };

    void accept()
    {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            if (int(m_connections.size()) >= m_limits.maxConnections) {
                socket->write(plainReply(503));
                socket->disconnectFromHost();
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
                continue;
            }
            const quint64 id = ++m_nextConnection;
            auto made = std::make_unique<Connection>();
            made->socket = socket;
            made->timeout = new QTimer(socket);
            made->timeout->setSingleShot(true);
            connect(made->timeout, &QTimer::timeout, this, [this, id] {
                if (Connection *c = connection(id); c && !c->requested)
                    refuse(id, 408);
            });
            made->timeout->start(m_limits.requestTimeoutMs);
            connect(socket, &QTcpSocket::readyRead, this, [this, id] { readRequest(id); });
            connect(socket, &QTcpSocket::bytesWritten, this, [this, id] { pump(id); });
            connect(socket, &QTcpSocket::disconnected, this, [this, id] { closeConnection(id, true); });
            m_connections.emplace(id, std::move(made));
            m_connectionCount = int(m_connections.size());
            readRequest(id);
        }
    }

    void readRequest(quint64 id)
    {
        Connection *c = connection(id);
        if (!c)
            return;
        if (c->requested) {
            // One request per connection; anything after it is dropped.
            c->socket->readAll();
            return;
        }
        c->buffer += c->socket->read(m_limits.maxHeaderBytes + 4 - c->buffer.size());
        const HttpHeadRead read = HttpHead::read(c->buffer, m_limits.maxHeaderBytes);
        // The empty lines before a request line go.
        c->buffer.remove(0, read.begin);
        if (read.outcome == HttpHeadRead::Outcome::tooLarge) {
            refuse(id, read.refusal());
            return;
        }
        if (read.outcome == HttpHeadRead::Outcome::incomplete)
            return;
        c->requested = true;
        c->timeout->stop();
        c->buffer.clear();
        if (read.outcome == HttpHeadRead::Outcome::malformed) {
            refuse(id, read.refusal());
            return;
        }
        const QByteArray &method = read.head.method;
        if (method != "GET" && method != "HEAD") {
            refuse(id, 405, "Allow: GET, HEAD\r\n");
            return;
        }
        c->head = method == "HEAD";
        // The last Range field counts.
        QByteArray range;
        for (const auto &[name, value] : read.head.headers) {
            if (name.compare("Range", Qt::CaseInsensitive) == 0)
                range = value;
        }

        // "/<32 hex digits>", optionally followed by "/<file name>".
        static const QRegularExpression pathForm(QStringLiteral("^/([0-9a-f]{32})(/[A-Za-z0-9._-]{1,64})?$"));
        const QRegularExpressionMatch path = pathForm.match(QString::fromLatin1(read.head.target));
        c->entry = path.hasMatch() ? m_sources->find(path.captured(1).toLatin1()) : nullptr;
        if (!c->entry) {
            refuse(id, 404);
            return;
        }
        c->id = path.captured(1).toLatin1();
        if (c->entry->rangeSource)
            askRangeSource(id, range);
        else
            fetch(id, range);
    }

    void fetch(quint64 id, const QByteArray &range)
    {
        Connection *c = connection(id);
        c->range = range;
        c->upstream = std::make_unique<Upstream>(m_network, c->entry->url, c->entry->credentials, c->head,
                                                 range, m_limits.bufferBytes, m_limits.maxRedirects);
        Upstream *upstream = c->upstream.get();
        upstream->responded = [this, id] { respondFromUpstream(id); };
        upstream->readable = [this, id] { pump(id); };
        upstream->done = [this, id] { upstreamDone(id); };
        upstream->start();
    }

    void respondFromUpstream(quint64 id)
    {
        Connection *c = connection(id);
        if (!c || !c->upstream)
            return;
        Upstream &upstream = *c->upstream;
        // The token may have been renewed since the source was added: the main thread reads the
        // present one, and the request goes once more with it.
        if (upstream.status() == 401 && upstream.sentToken() && !c->retried && m_askForToken) {
            c->retried = true;
            dropUpstream(*c);
            m_askForToken(c->id, c->entry->url, id);
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(upstream.status()) + ' ' +
                          HttpHead::reasonPhrase(upstream.status()) + "\r\n";
        for (const char *name :
             {"Content-Type", "Content-Length", "Content-Range", "Accept-Ranges", "Last-Modified", "ETag"}) {
            const QByteArray value = upstream.header(name);
            if (!value.isEmpty())
                head += QByteArray(name) + ": " + value + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        c->socket->write(head);
        c->headersSent = true;
        pump(id);
    }

    void upstreamDone(quint64 id)
    {
        Connection *c = connection(id);
        if (!c || !c->upstream)
            return;
        if (!c->headersSent) {
            // Nothing was answered: the player gets a gateway error, and the connection ends.
            refuse(id, 502);
            return;
        }
        if (!c->upstream->error().isEmpty()) {
            // Cut off mid-way: the player must not take what came as the whole.
            closeConnection(id, true);
            return;
        }
        pump(id);
    }

    // Moves bytes from the fetch to the player while the player keeps up.
    void pump(quint64 id)
    {
        Connection *c = connection(id);
        if (!c || !c->headersSent)
            return;
        if (c->upstream) {
            Upstream &upstream = *c->upstream;
            while (c->socket->bytesToWrite() < m_limits.bufferBytes && upstream.available() > 0) {
                const QByteArray bytes = upstream.read(chunkBytes);
                if (c->head)
                    continue;
                c->socket->write(bytes);
            }
            if (upstream.isDone() && upstream.available() == 0 && upstream.error().isEmpty())
                finishWhenWritten(id);
        }
    }

    void finishWhenWritten(quint64 id)
    {
        Connection *c = connection(id);
        if (!c)
            return;
        dropUpstream(*c);
        c->socket->disconnectFromHost();
    }

    // The fetch ends later: this may run inside one of its own signals.
    void dropUpstream(Connection &c)
    {
        if (!c.upstream)
            return;
        // Its reply is let go, so none of its reports comes again.
        Upstream *upstream = c.upstream.release();
        upstream->abort();
        upstream->deleteLater();
    }

    void askRangeSource(quint64 id, const QByteArray &range)
    {
        Connection *c = connection(id);
        qint64 offset = 0;
        qint64 length = -1;
        if (!range.isEmpty()) {
            static const QRegularExpression oneRange(QStringLiteral("^bytes=(\\d{1,18})-(\\d{0,18})$"));
            const QRegularExpressionMatch match = oneRange.match(QString::fromLatin1(range));
            if (match.hasMatch()) {
                offset = match.captured(1).toLongLong();
                if (!match.captured(2).isEmpty()) {
                    const qint64 last = match.captured(2).toLongLong();
                    if (last < offset) {
                        refuse(id, 416);
                        return;
                    }
                    length = last - offset + 1;
                }
            }
        }
        if (c->head)
            length = 0;
        auto request = std::make_shared<LoadingRequest>(m_link, id, offset, length);
        c->loading = request;
        c->bodyEnd = -1;
        MediaRangeSource *source = c->entry->rangeSource;
        c->entry->context->post([source, request] {
            if (!request->isCancelled())
                source->shouldWaitForLoading(request);
        });
    }

    void forget(const QByteArray &sourceId)
    {
        QList<quint64> serving;
        for (const auto &[id, connection] : m_connections) {
            if (connection->id == sourceId)
                serving.append(id);
        }
        for (quint64 id : serving)
            closeConnection(id, true);
    }

    void refuse(quint64 id, int status, const QByteArray &extraHeaders = QByteArray())
    {
        Connection *c = connection(id);
        if (!c)
            return;
        c->requested = true;
        c->headersSent = true;
        dropUpstream(*c);
        c->socket->write(plainReply(status, extraHeaders));
        c->socket->disconnectFromHost();
        cancelLoading(*c);
    }

    void cancelLoading(Connection &c)
    {
        if (!c.loading || c.loading->isFinished())
            return;
        c.loading->cancel();
        const std::shared_ptr<LoadingRequest> request = c.loading;
        MediaRangeSource *source = c.entry->rangeSource;
        c.entry->context->post([source, request] { source->didCancel(request); });
    }

    // Ends the connection now (abort) or once what is written has gone out.
    void closeConnection(quint64 id, bool now)
    {
        auto found = m_connections.find(id);
        if (found == m_connections.end())
            return;
        std::unique_ptr<Connection> c = std::move(found->second);
        m_connections.erase(found);
        m_connectionCount = int(m_connections.size());
        dropUpstream(*c);
        cancelLoading(*c);
        QTcpSocket *socket = c->socket;
        socket->disconnect(this);
        if (now) {
            socket->abort();
            socket->deleteLater();
        } else {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromHost();
        }
    }

    Connection *connection(quint64 id) const
    {
        const auto found = m_connections.find(id);
        return found == m_connections.end() ? nullptr : found->second.get();
    }

    std::shared_ptr<MediaRelaySources> m_sources;
    MediaRelay::Limits m_limits;
    std::shared_ptr<ServerLink> m_link;
    QTcpServer *m_server = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    std::unordered_map<quint64, std::unique_ptr<Connection>> m_connections;
    std::atomic<int> m_connectionCount{0};
    quint64 m_nextConnection = 0;
    TokenAsker m_askForToken;

    friend class RelayFetch;
};

void ServerLink::post(std::function<void(MediaRelayServer &)> action)
{
    std::lock_guard lock(mutex);
    if (!server)
        return;
    MediaRelayServer *target = server;
    QMetaObject::invokeMethod(
        target, [target, action = std::move(action)] { action(*target); }, Qt::QueuedConnection);
}

void LoadingRequest::fillContentInformation(const QByteArray &contentType, qint64 contentLength,
                                            bool byteRangeAccessSupported)
{
    {
        std::lock_guard lock(m_mutex);
        if (!open() || m_informed)
            return;
        m_informed = true;
    }
    post([id = m_connection, contentType, contentLength, byteRangeAccessSupported](MediaRelayServer &server) {
        server.informed(id, contentType, contentLength, byteRangeAccessSupported);
    });
}

void LoadingRequest::respond(const QByteArray &bytes)
{
    QByteArray slice = bytes;
    {
        std::lock_guard lock(m_mutex);
        if (!open())
            return;
        if (m_length >= 0)
            slice.truncate(qMax<qint64>(0, m_offset + m_length - m_current));
        m_current += slice.size();
    }
    if (slice.isEmpty())
        return;
    post([id = m_connection, slice](MediaRelayServer &server) { server.answered(id, slice); });
}

void LoadingRequest::finishLoading()
{
    {
        std::lock_guard lock(m_mutex);
        if (!open())
            return;
        m_finished = true;
    }
    post([id = m_connection](MediaRelayServer &server) { server.finished(id, std::nullopt); });
}

void LoadingRequest::finishLoadingWithError(const QString &error)
{
    {
        std::lock_guard lock(m_mutex);
        if (!open())
            return;
        m_finished = true;
    }
    post([id = m_connection, error](MediaRelayServer &server) { server.finished(id, error); });
}

void MediaRelayServer::informed(quint64 id, const QByteArray &type, qint64 length, bool ranges)
{
    Connection *c = connection(id);
    if (!c || c->headersSent || !c->loading)
        return;
    const qint64 offset = c->loading->requestedOffset();
    qint64 wanted = c->loading->requestedLength();
    const bool asked = offset > 0 || wanted >= 0;
    QByteArray head;
    if (length >= 0) {
        if (offset > 0 && offset >= length) {
            refuse(id, 416, "Content-Range: bytes */" + QByteArray::number(length) + "\r\n");
            return;
        }
        if (c->head)
            wanted = length - offset;
        else if (wanted < 0 || offset + wanted > length)
            wanted = length - offset;
        c->bodyEnd = wanted;
        const bool partial = asked && ranges && !c->head;
        head = "HTTP/1.1 " + QByteArray(partial ? "206 Partial Content" : "200 OK") + "\r\n";
        if (partial) {
            head += "Content-Range: bytes " + QByteArray::number(offset) + '-' +
                    QByteArray::number(offset + wanted - 1) + '/' + QByteArray::number(length) + "\r\n";
        }
        head += "Content-Length: " + QByteArray::number(c->head ? length : wanted) + "\r\n";
    } else {
        // The length is not known yet: the body ends when the connection does.
        head = "HTTP/1.1 200 OK\r\n";
    }
    if (!type.isEmpty())
        head += "Content-Type: " + type + "\r\n";
    if (ranges)
        head += "Accept-Ranges: bytes\r\n";
    head += "Connection: close\r\n\r\n";
    c->socket->write(head);
    c->headersSent = true;
    if (c->head) {
        c->loading->cancel();
        closeConnection(id, false);
        return;
    }
    if (!c->early.isEmpty()) {
        const QByteArray early = std::exchange(c->early, QByteArray());
        answered(id, early);
    }
}

void MediaRelayServer::answered(quint64 id, const QByteArray &bytes)
{
    Connection *c = connection(id);
    if (!c)
        return;
    if (!c->headersSent) {
        c->early += bytes;
        return;
    }
    QByteArray slice = bytes;
    if (c->bodyEnd >= 0)
        slice.truncate(qMax<qint64>(0, c->bodyEnd - c->sent));
    c->sent += slice.size();
    c->socket->write(slice);
}

void MediaRelayServer::finished(quint64 id, const std::optional<QString> &error)
{
    Connection *c = connection(id);
    if (!c)
        return;
    if (error) {
        if (!c->headersSent)
            refuse(id, 502);
        else
            closeConnection(id, true);
        return;
    }
    if (!c->headersSent) {
        // Finished without content information: nothing to play.
        refuse(id, 502);
        return;
    }
    closeConnection(id, false);
}

// ------------------------------------------------------------------------------------------------
// A caching item's fetch: the whole address, its reports on the receiver's thread.

class RelayFetch : public MediaFetch, public std::enable_shared_from_this<RelayFetch> {
public:
    RelayFetch(std::shared_ptr<ThreadGate> receiver, MediaFetchReports reports)
        : m_receiver(std::move(receiver)), m_reports(std::move(reports))
    {
    }

    void cancel() override { m_cancelled = true; }
    bool cancelled() const { return m_cancelled.load(); }

    // On the relay's thread.
    void start(MediaRelayServer &server, const QUrl &url, const Credentials &credentials)
    {
        auto *upstream = new Upstream(server.network(), url, credentials, false, QByteArray(), 0,
                                      server.limits().maxRedirects);
        upstream->setParent(&server);
        const std::weak_ptr<RelayFetch> self = weak_from_this();
        // The fetch while it is wanted; a dropped or cancelled one ends its transfer.
        const auto wanted = [self, upstream]() -> std::shared_ptr<RelayFetch> {
            std::shared_ptr<RelayFetch> fetch = self.lock();
            if (fetch && !fetch->cancelled() && fetch->m_receiver->isOpen())
                return fetch;
            // Its reply is let go: no report of it comes again.
            upstream->abort();
            upstream->deleteLater();
            return nullptr;
        };
        upstream->responded = [upstream, wanted] {
            const std::shared_ptr<RelayFetch> fetch = wanted();
            if (!fetch)
                return;
            bool ok = false;
            const qint64 length = upstream->header("Content-Length").toLongLong(&ok);
            fetch->m_status = upstream->status();
            fetch->deliver([status = upstream->status(), type = upstream->header("Content-Type"),
                            length = ok ? length : -1](const MediaFetchReports &reports) {
                if (reports.response)
                    reports.response(status, type, length);
            });
        };
        upstream->readable = [upstream, wanted] {
            const std::shared_ptr<RelayFetch> fetch = wanted();
            if (fetch)
                fetch->deliverBytes(upstream->read(upstream->available()));
        };
        upstream->done = [upstream, wanted] {
            const std::shared_ptr<RelayFetch> fetch = wanted();
            if (!fetch)
                return;
            fetch->deliverBytes(upstream->read(upstream->available()));
            QString error = upstream->error();
            if (error.isEmpty() && (fetch->m_status < 200 || fetch->m_status > 299))
                error = QStringLiteral("The server answered %1.").arg(fetch->m_status);
            fetch->deliver([error](const MediaFetchReports &reports) {
                if (reports.finished)
                    reports.finished(error);
            });
            upstream->deleteLater();
        };
        upstream->start();
    }

private:
    void deliverBytes(const QByteArray &bytes)
    {
        if (bytes.isEmpty())
            return;
        deliver([bytes](const MediaFetchReports &reports) {
            if (reports.bytes)
                reports.bytes(bytes);
        });
    }

    // Runs the report on the receiver's thread, unless the fetch is cancelled by then.
    void deliver(std::function<void(const MediaFetchReports &)> report)
    {
        m_receiver->post([fetch = shared_from_this(), report = std::move(report)] {
            if (!fetch->cancelled())
                report(fetch->m_reports);
        });
    }

    std::shared_ptr<ThreadGate> m_receiver;
    MediaFetchReports m_reports;
    std::atomic<bool> m_cancelled{false};
    int m_status = 0;
};

// ------------------------------------------------------------------------------------------------

RelayedSource::~RelayedSource()
{
    release();
}

RelayedSource::RelayedSource(RelayedSource &&other) noexcept
    : m_sources(std::move(other.m_sources)), m_id(std::move(other.m_id)), m_url(std::move(other.m_url))
{
    other.m_url.clear();
    other.m_id.clear();
}

RelayedSource &RelayedSource::operator=(RelayedSource &&other) noexcept
{
    if (this != &other) {
        release();
        m_sources = std::move(other.m_sources);
        m_id = std::move(other.m_id);
        m_url = std::move(other.m_url);
        other.m_url.clear();
        other.m_id.clear();
    }
    return *this;
}

void RelayedSource::release()
{
    if (m_sources)
        m_sources->remove(m_id);
    m_sources.reset();
    m_id.clear();
    m_url.clear();
}

MediaRelay::MediaRelay(QObject *parent) : QObject(parent), m_sources(std::make_shared<MediaRelaySources>()) {}

MediaRelay::~MediaRelay()
{
    if (m_thread) {
        MediaRelayServer *server = m_server;
        QMetaObject::invokeMethod(
            server, [server] { delete server; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

MediaRelay &MediaRelay::shared()
{
    if (installedRelay)
        return *installedRelay;
    // Never destroyed: players may still release their sources while the process exits.
    static MediaRelay *process = new MediaRelay;
    return *process;
}

void MediaRelay::setShared(MediaRelay *relay)
{
    installedRelay = relay;
}

void MediaRelay::setLimits(const Limits &limits)
{
    if (!m_thread)
        m_limits = limits;
}

MediaRelayServer *MediaRelay::server()
{
    if (m_server || m_failed)
        return m_server;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("media relay"));
    auto *server = new MediaRelayServer(m_sources, m_limits);
    server->setTokenAsker([gate = ThreadGate::on(this), link = server->link()](
                              const QByteArray &source, const QUrl &url, quint64 connection) {
        gate->post([link, source, url, connection] {
            const Credentials present = Credentials::forSource(url);
            if (const std::shared_ptr<ServerLink> alive = link.lock()) {
                alive->post([source, connection, present](MediaRelayServer &relayServer) {
                    relayServer.retryWith(connection, source, present);
                });
            }
        });
    });
    server->moveToThread(m_thread);
    m_thread->start();
    quint16 port = 0;
    QMetaObject::invokeMethod(
        server, [server, &port] { port = server->listen(); }, Qt::BlockingQueuedConnection);
    m_server = server;
    m_port = port;
    m_failed = port == 0;
    return m_server;
}

quint16 MediaRelay::port()
{
    server();
    return m_port;
}

int MediaRelay::sourceCount() const
{
    return m_sources->count();
}

int MediaRelay::connectionCount() const
{
    return m_server ? m_server->connectionCount() : 0;
}

namespace {

QUrl loopbackUrl(quint16 port, const QByteArray &id, const QString &fileName)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    QString path = QLatin1Char('/') + QString::fromLatin1(id);
    if (plainName.match(fileName).hasMatch())
        path += QLatin1Char('/') + fileName;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setPath(path);
    return url;
}

} // namespace

RelayedSource MediaRelay::add(const QUrl &source, const QString &fileName)
{
    RelayedSource handle;
    if (!isFetchable(source) || !server() || port() == 0)
        return handle;
    auto entry = std::make_shared<RelayEntry>();
    entry->url = source;
    entry->credentials = Credentials::forSource(source);
    handle.m_id = m_sources->insert(std::move(entry));
    handle.m_sources = m_sources;
    handle.m_url = loopbackUrl(m_port, handle.m_id, fileName);
    return handle;
}

RelayedSource MediaRelay::add(MediaRangeSource *source, QObject *context, const QString &fileName)
{
    RelayedSource handle;
    if (!source || !context || !server() || port() == 0)
        return handle;
    auto entry = std::make_shared<RelayEntry>();
    entry->rangeSource = source;
    entry->context = ThreadGate::on(context);
    handle.m_id = m_sources->insert(std::move(entry));
    handle.m_sources = m_sources;
    handle.m_url = loopbackUrl(m_port, handle.m_id, fileName);
    return handle;
}

std::shared_ptr<MediaFetch> MediaRelay::fetch(const QUrl &url, QObject *receiver, MediaFetchReports reports)
{
    if (!isFetchable(url) || !receiver || !server())
        return nullptr;
    auto fetch = std::make_shared<RelayFetch>(ThreadGate::on(receiver), std::move(reports));
    const Credentials credentials = Credentials::forSource(url);
    if (const std::shared_ptr<ServerLink> link = m_server->link().lock())
        link->post(
            [fetch, url, credentials](MediaRelayServer &server) { fetch->start(server, url, credentials); });
    return fetch;
}
