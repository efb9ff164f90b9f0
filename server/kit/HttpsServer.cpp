#include "server/kit/HttpsServer.h"

#include "common/HttpHead.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>

#include <algorithm>

namespace {

// A request line and header fields longer than this are refused.
constexpr qsizetype maxHeaderBytes = 64 * 1024;
// Decrypted bytes a socket holds before it stops reading from the network, so that a client sending
// faster than its requests are read is slowed down instead of filling memory.
constexpr qint64 socketBufferBytes = 256 * 1024;
// How long a refused request's remaining bytes are read and dropped before the connection closes.
constexpr int lingerMs = 2000;
// Requests of one connection answered at once that one read takes in turn; past that, the rest wait
// for the next turn of the event loop, so that a client sending many at once does not keep the
// other connections waiting.
constexpr int answeredPerRead = 16;

// Takes every connection as it comes, so that the listener never stops accepting: the TLS handshake
// and its bounds are the HttpsServer's, not a pending-connection queue that a silent client can fill.
class Listener : public QTcpServer {
public:
    std::function<void(qintptr)> incoming;

protected:
    void incomingConnection(qintptr descriptor) override { incoming(descriptor); }
};

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether a comma-separated field value (such as Connection's) holds this token.
bool hasToken(const QByteArray &value, const QByteArray &token)
{
    const QList<QByteArray> items = value.split(',');
    return std::any_of(items.cbegin(), items.cend(),
                       [&token](const QByteArray &item) { return sameName(item.trimmed(), token); });
}

// Informational replies, 204 and 304 carry no body.
bool withoutBody(int status)
{
    return status / 100 == 1 || status == 204 || status == 304;
}

QByteArray serialise(const HttpResponse &response, bool head, bool close)
{
    const bool bodyless = withoutBody(response.status);
    const bool withBody = !bodyless && !head;
    const QByteArray reason = HttpHead::reasonPhrase(response.status);
    // The whole reply in one buffer, sized before anything is written into it.
    qsizetype size = 64 + reason.size() + (withBody ? response.body.size() : 0);
    for (const auto &field : response.headers)
        size += field.first.size() + field.second.size() + 4;
    QByteArray out;
    out.reserve(size);
    out.append("HTTP/1.1 ")
        .append(QByteArray::number(response.status))
        .append(' ')
        .append(reason)
        .append("\r\n");
    bool framed = false;
    for (const auto &field : response.headers) {
        framed =
            framed || sameName(field.first, "Content-Length") || sameName(field.first, "Transfer-Encoding");
        out.append(field.first).append(": ").append(field.second).append("\r\n");
    }
    if (!framed && !bodyless)
        out.append("Content-Length: ").append(QByteArray::number(response.body.size())).append("\r\n");
    if (close)
        out.append("Connection: close\r\n");
    out.append("\r\n");
    if (withBody)
        out.append(response.body);
    return out;
}

enum class Framing { complete, incomplete, malformed, tooLarge };

// Reads the chunk-size line that starts at `position`: the chunk's size and where the line ends.
// Complete when the line is whole and valid.
Framing chunkSizeLine(const QByteArray &buffer, qsizetype position, qint64 *size, qsizetype *lineEnd)
{
    *lineEnd = buffer.indexOf("\r\n", position);
    if (*lineEnd < 0)
        return buffer.size() - position > maxHeaderBytes ? Framing::malformed : Framing::incomplete;
    QByteArray sizeField = buffer.mid(position, *lineEnd - position);
    const qsizetype extension = sizeField.indexOf(';');
    if (extension >= 0)
        sizeField.truncate(extension);
    sizeField = sizeField.trimmed();
    bool ok = false;
    // Fifteen hex digits at most, so that the sums of sizes cannot overflow.
    *size = sizeField.size() <= 15 ? sizeField.toLongLong(&ok, 16) : 0;
    if (!ok || *size < 0)
        return Framing::malformed;
    return Framing::complete;
}

// A chunked body from `from` on: the chunks put together and where the message ends.
Framing dechunk(const QByteArray &buffer, qsizetype from, QByteArray *body, qsizetype *end)
{
    QByteArray joined;
    qsizetype position = from;
    for (;;) {
        qsizetype lineEnd = 0;
        qint64 size = 0;
        if (const Framing line = chunkSizeLine(buffer, position, &size, &lineEnd); line != Framing::complete)
            return line;
        position = lineEnd + 2;
        if (size == 0) {
            // Trailer fields, left out, up to an empty line.
            for (;;) {
                const qsizetype trailerEnd = buffer.indexOf("\r\n", position);
                if (trailerEnd < 0)
                    return Framing::incomplete;
                const bool emptyLine = trailerEnd == position;
                position = trailerEnd + 2;
                if (emptyLine) {
                    *body = std::move(joined);
                    *end = position;
                    return Framing::complete;
                }
            }
        }
        if (buffer.size() < position + size + 2)
            return Framing::incomplete;
        if (buffer.mid(position + size, 2) != "\r\n")
            return Framing::malformed;
        joined += buffer.mid(position, size);
        position += size + 2;
    }
}

// How far a chunked body has been checked: where the next chunk-size line starts and how many body
// bytes the chunks before it hold.
struct ChunkScan {
    qsizetype next = 0;
    qint64 bodyBytes = 0;
};

// Checks the chunks of a body as far as the buffer goes, from where the last call stopped, so that a
// large body is walked once. A chunk that would take the body past maxBody is refused by its size line.
Framing scanChunks(const QByteArray &buffer, ChunkScan *scan, qint64 maxBody)
{
    qsizetype position = scan->next;
    for (;;) {
        qsizetype lineEnd = 0;
        qint64 size = 0;
        if (const Framing line = chunkSizeLine(buffer, position, &size, &lineEnd); line != Framing::complete)
            return line;
        if (size == 0) {
            // Trailer fields up to an empty line.
            qsizetype trailer = lineEnd + 2;
            for (;;) {
                const qsizetype trailerEnd = buffer.indexOf("\r\n", trailer);
                if (trailerEnd < 0)
                    return Framing::incomplete;
                if (trailerEnd == trailer)
                    return Framing::complete;
                trailer = trailerEnd + 2;
            }
        }
        if (size > maxBody - scan->bodyBytes)
            return Framing::tooLarge;
        const qsizetype dataStart = lineEnd + 2;
        if (buffer.size() < dataStart + size + 2)
            return Framing::incomplete;
        if (buffer.mid(dataStart + size, 2) != "\r\n")
            return Framing::malformed;
        scan->bodyBytes += size;
        position = dataStart + size + 2;
        scan->next = position;
    }
}

} // namespace

// A thread connections are served on. Their sockets are children of its context, and whatever
// another thread has for a connection (an answer) is posted to the context.
struct HttpsServer::Lane {
    // Lives on the lane's thread.
    QObject *context = nullptr;
    // Connections served here, handshakes included: the one with the fewest takes the next.
    std::atomic<int> connections = 0;
    // Sockets still in their handshake, by connection; touched on the lane's thread only.
    QHash<quint64, QSslSocket *> handshaking;
    // Guards `open`, so that nothing is posted to the context once it is going.
    QMutex posting;
    bool open = true;

    bool onThisThread() const { return context->thread() == QThread::currentThread(); }

    // Runs the task on the lane's thread: at once when called there, else once the thread gets to it.
    // False once the lane is closed (the task does not run).
    template <typename Task> bool run(Task &&task)
    {
        if (onThisThread()) {
            task();
            return true;
        }
        const QMutexLocker locker(&posting);
        if (!open)
            return false;
        QMetaObject::invokeMethod(context, std::forward<Task>(task), Qt::QueuedConnection);
        return true;
    }
};

struct HttpsServer::Connection {
    QPointer<QSslSocket> socket;
    // The thread it is served on.
    std::shared_ptr<HttpsServer::Lane> lane;
    // The socket is gone (read from any thread).
    std::atomic<bool> gone = false;
    QByteArray buffer;
    // A request is being answered; the next one waits in the socket.
    bool busy = false;
    // Closed by the server (a dropped or last exchange): nothing more is read or written. Read from
    // any thread.
    std::atomic<bool> closed = false;
    // "100 Continue" went out for the request whose body is awaited.
    bool continued = false;
    // The handler runs for a request of this connection: an answer given inside it leaves the reading
    // of the next request to the read loop that called the handler.
    bool dispatching = false;
    // Closes the connection when the head of a request has been arriving too long; a child of the
    // socket, running from a head's first byte until the head is complete.
    QPointer<QTimer> headTimer;
    // Closes the connection when the body of a request has been arriving too long; a child of the
    // socket, running from the end of the head until the body is complete.
    QPointer<QTimer> bodyTimer;
    // Closes the connection when it has been silent too long; a child of the socket. It is not started
    // again for each request and each read: it runs on, and when it fires while the connection has
    // spoken since, it waits out the rest. While a request is answered it is not started again. It
    // goes with the socket, which a closing client may delete before a late answer is dropped.
    QPointer<QTimer> idle;
    int idleTimeoutMs = 0;
    // Since the connection last spoke or was answered.
    QElapsedTimer quiet;

    // The request being read, once its request line and header fields are complete.
    struct Head {
        HttpRequest request;
        QByteArray version;
        qsizetype bodyStart = 0;
        bool chunked = false;
        qint64 length = 0;
        ChunkScan chunks;
    };
    std::optional<Head> head;

    void stopTimers()
    {
        if (idle)
            idle->stop();
        if (headTimer)
            headTimer->stop();
        if (bodyTimer)
            bodyTimer->stop();
    }

    void close()
    {
        closed = true;
        stopTimers();
        // A graceful close: what was written still goes out.
        if (socket)
            socket->disconnectFromHost();
    }

    // Closes after a refusal. The client may still be sending what was refused: for a moment what
    // arrives is read and dropped, so that the client reads the refusal first (closing with unread
    // bytes would reset the connection and could lose it).
    void closeAfterRefusal()
    {
        closed = true;
        stopTimers();
        QSslSocket *s = socket;
        if (!s)
            return;
        s->readAll();
        QObject::connect(s, &QSslSocket::readyRead, s, [s] { s->readAll(); });
        QTimer::singleShot(lingerMs, s, [s] { s->disconnectFromHost(); });
    }

    // The connection spoke or was answered: its silence starts again from now.
    void markActive()
    {
        quiet.start();
        if (idle && !busy && !closed && !idle->isActive())
            idle->start(idleTimeoutMs);
    }

    // Milliseconds of silence still allowed; 0 or less once they are up.
    qint64 idleTimeLeft() const { return idleTimeoutMs - quiet.elapsed(); }
};

struct HttpResponder::Exchange : std::enable_shared_from_this<HttpResponder::Exchange> {
    QPointer<HttpsServer> server;
    std::shared_ptr<HttpsServer::Connection> connection;
    bool head = false;
    // The client asked to close the connection after this exchange (or spoke HTTP/1.0).
    bool closeAfter = false;
    // Set by the first answer, on whichever thread gives it.
    std::atomic<bool> answered = false;

    // On the connection's thread.
    void write(const HttpResponse &response);
};

QByteArray HttpRequest::path() const
{
    const qsizetype question = target.indexOf('?');
    return question < 0 ? target : target.left(question);
}

QByteArray HttpRequest::rawQuery() const
{
    const qsizetype question = target.indexOf('?');
    return question < 0 ? QByteArray() : target.mid(question + 1);
}

QByteArray HttpRequest::header(const QByteArray &name) const
{
    for (const auto &field : headers) {
        if (sameName(field.first, name))
            return field.second;
    }
    return {};
}

bool HttpRequest::hasHeader(const QByteArray &name) const
{
    return std::any_of(headers.cbegin(), headers.cend(),
                       [&name](const auto &field) { return sameName(field.first, name); });
}

namespace {

// What a streamed body keeps in the socket's buffers at most, unencrypted and encrypted together.
constexpr qint64 streamBufferBytes = 1024 * 1024;
constexpr qint64 streamChunkBytes = 256 * 1024;

} // namespace

void HttpResponder::respond(const HttpResponse &response) const
{
    if (!m_exchange || m_exchange->answered.exchange(true))
        return;
    HttpsServer::Lane &lane = *m_exchange->connection->lane;
    if (lane.onThisThread()) {
        m_exchange->write(response);
        return;
    }
    // Nothing is written once the connection's thread has closed its connections.
    lane.run([exchange = m_exchange, response] { exchange->write(response); });
}

void HttpResponder::Exchange::write(const HttpResponse &response)
{
    QSslSocket *socket = connection->socket;
    // The client may have gone while the reply waited.
    if (!socket || connection->closed || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (!response.bodySource) {
        socket->write(serialise(response, head, closeAfter));
        // Encrypted and handed to the network now, not on a later turn of the event loop: the client
        // has its reply while this thread finishes the request.
        socket->flush();
        finish(shared_from_this());
        return;
    }

    // A streamed body: the header now, the body piece by piece as the client takes it.
    HttpResponse start = response;
    start.body.clear();
    start.bodySource = nullptr;
    start.headers.append({"Content-Length", QByteArray::number(response.bodyLength)});
    socket->write(serialise(start, head, closeAfter));
    if (head || withoutBody(response.status) || response.bodyLength <= 0) {
        finish(shared_from_this());
        return;
    }
    struct Stream {
        std::function<QByteArray(qint64 offset, qint64 size)> source;
        qint64 length = 0;
        qint64 sent = 0;
        bool feeding = false;
        QMetaObject::Connection plain;
        QMetaObject::Connection encrypted;
    };
    auto stream = std::make_shared<Stream>();
    stream->source = response.bodySource;
    stream->length = response.bodyLength;
    const std::shared_ptr<Exchange> exchange = shared_from_this();
    const auto feed = [stream, exchange] {
        QSslSocket *s = exchange->connection->socket;
        if (stream->feeding)
            return;
        if (!s || exchange->connection->closed) {
            QObject::disconnect(stream->plain);
            QObject::disconnect(stream->encrypted);
            return;
        }
        stream->feeding = true;
        while (stream->sent < stream->length &&
               s->bytesToWrite() + s->encryptedBytesToWrite() < streamBufferBytes) {
            const QByteArray chunk =
                stream->source(stream->sent, qMin(streamChunkBytes, stream->length - stream->sent));
            if (chunk.isEmpty()) {
                // The source ran dry: the client sees the body end short.
                stream->feeding = false;
                QObject::disconnect(stream->plain);
                QObject::disconnect(stream->encrypted);
                exchange->connection->close();
                return;
            }
            s->write(chunk);
            stream->sent += chunk.size();
        }
        stream->feeding = false;
        if (stream->sent >= stream->length) {
            QObject::disconnect(stream->plain);
            QObject::disconnect(stream->encrypted);
            finish(exchange);
        }
    };
    stream->plain = QObject::connect(socket, &QSslSocket::bytesWritten, socket, feed);
    stream->encrypted = QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, feed);
    feed();
}

void HttpResponder::finish(const std::shared_ptr<Exchange> &exchange)
{
    const std::shared_ptr<HttpsServer::Connection> &connection = exchange->connection;
    QSslSocket *socket = connection->socket;
    if (!socket || connection->closed)
        return;
    if (exchange->closeAfter) {
        connection->close();
        return;
    }
    connection->busy = false;
    connection->markActive();
    // Answered inside the handler: the read loop that called it reads the next request.
    if (connection->dispatching)
        return;
    // The next request may already wait in the socket; it is read once the caller is done.
    QMetaObject::invokeMethod(
        socket,
        [server = exchange->server, connection] {
            if (server)
                server->readFrom(connection);
        },
        Qt::QueuedConnection);
}

void HttpResponder::drop() const
{
    if (!m_exchange || m_exchange->answered.exchange(true))
        return;
    m_exchange->connection->lane->run([connection = m_exchange->connection] { connection->close(); });
}

bool HttpResponder::isValid() const
{
    return m_exchange && !m_exchange->connection->gone && !m_exchange->connection->closed;
}

HttpsServer::HttpsServer(QObject *parent) : QObject(parent), m_home(std::make_shared<Lane>())
{
    m_home->context = this;
}

HttpsServer::~HttpsServer()
{
    closeLanes();
}

void HttpsServer::setConnectionThreads(const QList<QThread *> &threads)
{
    closeLanes();
    for (QThread *thread : threads) {
        auto lane = std::make_shared<Lane>();
        lane->context = new QObject;
        lane->context->moveToThread(thread);
        m_lanes.append(std::move(lane));
    }
    m_nextLane = 0;
}

void HttpsServer::closeLanes()
{
    for (const std::shared_ptr<Lane> &lane : std::as_const(m_lanes)) {
        {
            const QMutexLocker locker(&lane->posting);
            lane->open = false;
        }
        // What was posted before runs first; then its connections close, on their thread.
        QObject *context = lane->context;
        if (context->thread()->isRunning()) {
            QMetaObject::invokeMethod(
                context,
                [context] {
                    qDeleteAll(context->findChildren<QSslSocket *>(Qt::FindDirectChildrenOnly));
                    context->deleteLater();
                },
                Qt::BlockingQueuedConnection);
        }
    }
    m_lanes.clear();
}

quint16 HttpsServer::listen(const QSslConfiguration &tls, const QHostAddress &address, quint16 port,
                            QString *error)
{
    auto *server = new Listener;
    server->setParent(this);
    server->incoming = [this, tls](qintptr descriptor) { accept(descriptor, tls); };
    if (!server->listen(address, port)) {
        if (error) {
            *error = QStringLiteral("cannot listen on %1 port %2: %3")
                         .arg(address.toString())
                         .arg(port)
                         .arg(server->errorString());
        }
        delete server;
        return 0;
    }
    m_servers.append(server);
    return server->serverPort();
}

quint16 HttpsServer::listenOnLoopback(const QSslConfiguration &tls, quint16 port, QString *error)
{
    const quint16 listening = listen(tls, QHostAddress::LocalHost, port, error);
    if (listening != 0)
        listen(tls, QHostAddress::LocalHostIPv6, listening);
    return listening;
}

quint16 HttpsServer::port() const
{
    return m_servers.isEmpty() ? 0 : m_servers.constFirst()->serverPort();
}

bool HttpsServer::loadTls(const QString &folder, QSslConfiguration *configuration, QString *error)
{
    const QDir dir(folder);
    QFile certificateFile(dir.filePath(QStringLiteral("server.crt")));
    QFile keyFile(dir.filePath(QStringLiteral("server.key")));
    const QSslCertificate certificate = certificateFile.open(QIODevice::ReadOnly)
                                            ? QSslCertificate(&certificateFile, QSsl::Pem)
                                            : QSslCertificate();
    if (folder.isEmpty() || certificate.isNull() || !keyFile.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("no server certificate and key in %1").arg(folder);
        return false;
    }
    const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
    if (key.isNull()) {
        if (error)
            *error = QStringLiteral("%1 holds no RSA key").arg(keyFile.fileName());
        return false;
    }
    *configuration = QSslConfiguration::defaultConfiguration();
    configuration->setLocalCertificate(certificate);
    configuration->setPrivateKey(key);
    configuration->setPeerVerifyMode(QSslSocket::VerifyNone);
    return true;
}

void HttpsServer::accept(qintptr descriptor, const QSslConfiguration &tls)
{
    // Counted here, in the order the connections come, whichever thread serves them.
    sockaddr_storage address{};
    socklen_t addressLength = sizeof address;
    const QHostAddress peer =
        ::getpeername(int(descriptor), reinterpret_cast<sockaddr *>(&address), &addressLength) == 0
            ? QHostAddress(reinterpret_cast<const sockaddr *>(&address))
            : QHostAddress();
    const std::shared_ptr<Lane> lane = nextLane();
    const quint64 id = ++m_lastConnectionId;
    QList<Handshake> over;
    bool admitted = false;
    {
        const QMutexLocker locker(&m_shared);
        // One address cannot hold every descriptor of the process: past its bound a new connection
        // of it is closed before its handshake, and the others are still served.
        int &open = m_openByPeer[peer];
        admitted = open < qMax(1, m_limits.maxConnectionsPerPeer);
        if (admitted) {
            ++open;
            // A client that never completes its handshake costs a slot for a bounded time; past the
            // cap the oldest such client makes room, so that the listener keeps serving the ones
            // that do.
            m_handshaking.append({id, lane});
            while (m_handshaking.size() > qMax(1, m_limits.maxPendingHandshakes))
                over.append(m_handshaking.takeFirst());
        } else if (open == 0) {
            m_openByPeer.remove(peer);
        }
    }
    if (admitted) {
        ++lane->connections;
        admitted =
            lane->run([this, lane, descriptor, tls, id, peer] { open(lane, descriptor, tls, id, peer); });
        if (!admitted)
            closed(*lane, id, peer);
    }
    // Each on its own connection's thread, after the socket was made there.
    for (const Handshake &handshake : std::as_const(over))
        handshake.lane->run(
            [this, other = handshake.lane, oldest = handshake.id] { dropHandshake(*other, oldest); });
    if (!admitted) {
        QTcpSocket closing;
        if (closing.setSocketDescriptor(descriptor))
            closing.abort();
    }
}

void HttpsServer::closed(Lane &lane, quint64 id, const QHostAddress &peer)
{
    lane.handshaking.remove(id);
    --lane.connections;
    const QMutexLocker locker(&m_shared);
    handshakeOver(id);
    if (--m_openByPeer[peer] <= 0)
        m_openByPeer.remove(peer);
}

std::shared_ptr<HttpsServer::Lane> HttpsServer::nextLane()
{
    if (m_lanes.isEmpty())
        return m_home;
    // The fewest connections; among equals, the next in turn.
    const int count = int(m_lanes.size());
    int chosen = m_nextLane % count;
    for (int step = 1; step < count; ++step) {
        const int index = (m_nextLane + step) % count;
        if (m_lanes.at(index)->connections.load() < m_lanes.at(chosen)->connections.load())
            chosen = index;
    }
    m_nextLane = (chosen + 1) % count;
    return m_lanes.at(chosen);
}

void HttpsServer::handshakeOver(quint64 id)
{
    const auto found = std::find_if(m_handshaking.cbegin(), m_handshaking.cend(),
                                    [id](const Handshake &handshake) { return handshake.id == id; });
    if (found != m_handshaking.cend())
        m_handshaking.erase(found);
}

void HttpsServer::open(const std::shared_ptr<Lane> &lane, qintptr descriptor, const QSslConfiguration &tls,
                       quint64 id, const QHostAddress &peer)
{
    auto *socket = new QSslSocket(lane->context);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        closed(*lane, id, peer);
        return;
    }
    connect(socket, &QObject::destroyed, lane->context, [this, lane, id, peer] { closed(*lane, id, peer); });
    socket->setReadBufferSize(socketBufferBytes);
    socket->setSslConfiguration(tls);
    lane->handshaking.insert(id, socket);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::encrypted, socket, [this, lane, socket, id] {
        // Too late: it was closed to make room.
        if (!lane->handshaking.remove(id))
            return;
        {
            const QMutexLocker locker(&m_shared);
            handshakeOver(id);
        }
        startConnection(lane, socket);
    });
    connect(socket, &QSslSocket::errorOccurred, socket, [this, lane, id] { dropHandshake(*lane, id); });
    QTimer::singleShot(m_limits.handshakeTimeoutMs, socket, [this, lane, id] { dropHandshake(*lane, id); });
    socket->startServerEncryption();
}

void HttpsServer::dropHandshake(Lane &lane, quint64 id)
{
    QSslSocket *socket = lane.handshaking.take(id);
    if (!socket)
        return;
    {
        const QMutexLocker locker(&m_shared);
        handshakeOver(id);
    }
    socket->abort();
    socket->deleteLater();
}

void HttpsServer::startConnection(const std::shared_ptr<Lane> &lane, QSslSocket *socket)
{
    auto connection = std::make_shared<Connection>();
    connection->socket = socket;
    connection->lane = lane;
    connect(socket, &QObject::destroyed, lane->context, [connection] { connection->gone = true; });
    connection->idle = new QTimer(socket);
    connection->idle->setSingleShot(true);
    connection->idleTimeoutMs = m_limits.idleTimeoutMs;
    // The connection lives as long as its socket (and the responders of its requests).
    connect(connection->idle, &QTimer::timeout, socket, [connection] {
        // A request being answered: the answer starts the timer again.
        if (connection->busy || connection->closed || !connection->socket)
            return;
        if (const qint64 left = connection->idleTimeLeft(); left > 0) {
            connection->idle->start(int(left));
            return;
        }
        // Part of a request came and then nothing more.
        if (connection->head || !connection->buffer.isEmpty())
            connection->socket->write(serialise({408, {}, {}}, false, true));
        connection->close();
        // A client that reads nothing cannot hold the connection open either.
        QTimer::singleShot(5000, connection->socket.data(),
                           [socket = connection->socket] { socket->abort(); });
    });
    connection->headTimer = new QTimer(socket);
    connection->headTimer->setSingleShot(true);
    // A coarse timer may fire a little early; the limit is a promise to the client too.
    connection->headTimer->setTimerType(Qt::PreciseTimer);
    connection->headTimer->setInterval(qMax(1, m_limits.headTimeoutMs));
    connect(connection->headTimer, &QTimer::timeout, socket, [connection] {
        if (connection->head || connection->closed || !connection->socket)
            return;
        connection->buffer.clear();
        connection->socket->write(serialise({408, {}, {}}, false, true));
        connection->closeAfterRefusal();
        // A client that reads nothing cannot hold the connection open either.
        QTimer::singleShot(lingerMs + 1000, connection->socket.data(),
                           [socket = connection->socket] { socket->abort(); });
    });
    connection->bodyTimer = new QTimer(socket);
    connection->bodyTimer->setSingleShot(true);
    connection->bodyTimer->setTimerType(Qt::PreciseTimer);
    connection->bodyTimer->setInterval(qMax(1, m_limits.bodyTimeoutMs));
    connect(connection->bodyTimer, &QTimer::timeout, socket, [connection] {
        // Only a request still waiting for its body is cut off.
        if (!connection->head || connection->busy || connection->closed || !connection->socket)
            return;
        connection->buffer.clear();
        connection->head.reset();
        connection->socket->write(serialise({408, {}, {}}, false, true));
        connection->closeAfterRefusal();
        QTimer::singleShot(lingerMs + 1000, connection->socket.data(),
                           [socket = connection->socket] { socket->abort(); });
    });
    // On the socket's thread, the lane's.
    connect(socket, &QSslSocket::readyRead, socket, [this, connection] { readFrom(connection); });
    connection->markActive();
    if (socket->bytesAvailable() > 0)
        readFrom(connection);
}

void HttpsServer::readFrom(const std::shared_ptr<Connection> &connection)
{
    int answered = 0;
    for (;;) {
        QSslSocket *socket = connection->socket;
        // A request being answered leaves the next one in the socket, which stops reading from the
        // network once its buffer is full.
        if (!socket || connection->closed || connection->busy)
            return;
        const qsizetype room = takeRequest(connection);
        if (connection->closed || connection->busy)
            return;
        if (room <= 0) {
            // A request went to the handler and was answered inside it; the next may follow at once.
            if (++answered < answeredPerRead)
                continue;
            if (!connection->buffer.isEmpty() || socket->bytesAvailable() > 0) {
                QMetaObject::invokeMethod(
                    socket,
                    [server = QPointer<HttpsServer>(this), connection] {
                        if (server)
                            server->readFrom(connection);
                    },
                    Qt::QueuedConnection);
            }
            return;
        }
        if (socket->bytesAvailable() <= 0)
            return;
        // Only as much as the request may still hold is taken from the socket.
        const QByteArray bytes = socket->read(qMin<qint64>(room, socket->bytesAvailable()));
        if (bytes.isEmpty())
            return;
        connection->buffer += bytes;
        connection->markActive();
    }
}

qsizetype HttpsServer::takeRequest(const std::shared_ptr<Connection> &connection)
{
    QSslSocket *socket = connection->socket;
    QByteArray &buffer = connection->buffer;

    const auto refuse = [&connection](int status) {
        connection->buffer.clear();
        connection->head.reset();
        connection->socket->write(serialise({status, {}, {}}, false, true));
        connection->closeAfterRefusal();
        return qsizetype(0);
    };

    if (!connection->head) {
        HttpHeadRead read = HttpHead::read(buffer, maxHeaderBytes);
        // The empty lines before a request line go.
        buffer.remove(0, read.begin);
        if (const int refusal = read.refusal())
            return refuse(refusal);
        if (read.outcome == HttpHeadRead::Outcome::incomplete) {
            // The head's time runs from its first byte, not from its last.
            if (!buffer.isEmpty() && connection->headTimer && !connection->headTimer->isActive())
                connection->headTimer->start();
            return maxHeaderBytes + 4 - buffer.size();
        }
        if (connection->headTimer)
            connection->headTimer->stop();

        Connection::Head head;
        HttpRequest &request = head.request;
        head.version = std::move(read.head.version);
        request.method = std::move(read.head.method);
        request.target = std::move(read.head.target);
        request.headers = std::move(read.head.headers);

        // The body: chunked, or as long as Content-Length says, or none.
        head.bodyStart = read.end - read.begin;
        head.chunks.next = head.bodyStart;
        const QByteArray transferCoding = request.header("Transfer-Encoding");
        if (!transferCoding.isEmpty()) {
            if (!sameName(transferCoding.split(',').constLast().trimmed(), "chunked"))
                return refuse(400);
            head.chunked = true;
        } else if (request.hasHeader("Content-Length")) {
            const QByteArray lengthField = request.header("Content-Length");
            // Digits only, eighteen at most (so that the sums below cannot overflow).
            bool ok = !lengthField.isEmpty() && lengthField.size() <= 18 &&
                      std::all_of(lengthField.cbegin(), lengthField.cend(),
                                  [](char c) { return c >= '0' && c <= '9'; });
            head.length = ok ? lengthField.toLongLong(&ok) : 0;
            if (!ok)
                return refuse(400);
            // Refused before a byte of it is read.
            if (head.length > m_limits.maxBodyBytes)
                return refuse(413);
        }
        connection->head = std::move(head);
    }

    Connection::Head &head = *connection->head;
    qsizetype end = head.bodyStart + head.length;
    qsizetype room = end - buffer.size();
    if (head.chunked) {
        switch (scanChunks(buffer, &head.chunks, m_limits.maxBodyBytes)) {
        case Framing::malformed:
            return refuse(400);
        case Framing::tooLarge:
            return refuse(413);
        case Framing::incomplete:
            // The chunks' own framing counts against the limit too.
            room = head.bodyStart + m_limits.maxBodyBytes - buffer.size();
            if (room <= 0)
                return refuse(413);
            break;
        case Framing::complete:
            room = 0;
            break;
        }
    }
    const qsizetype held = head.chunked || room > 0 ? buffer.size() : end;
    for (qint64 peak = m_peakBodyBytes.load(); held - head.bodyStart > peak;) {
        if (m_peakBodyBytes.compare_exchange_weak(peak, held - head.bodyStart))
            break;
    }
    if (room > 0) {
        // The body's time runs from the end of its head, not from its last byte.
        if (connection->bodyTimer && !connection->bodyTimer->isActive())
            connection->bodyTimer->start();
        if (!connection->continued && sameName(head.request.header("Expect"), "100-continue")) {
            connection->continued = true;
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        return room;
    }

    if (connection->bodyTimer)
        connection->bodyTimer->stop();
    HttpRequest request = std::move(head.request);
    if (head.chunked) {
        if (dechunk(buffer, head.bodyStart, &request.body, &end) != Framing::complete)
            return refuse(400);
    } else {
        request.body = buffer.mid(head.bodyStart, head.length);
    }
    const QByteArray version = head.version;
    connection->head.reset();
    buffer.remove(0, end);
    connection->continued = false;
    connection->busy = true;
    request.peer = socket->peerAddress();

    auto exchange = std::make_shared<HttpResponder::Exchange>();
    exchange->server = this;
    exchange->connection = connection;
    exchange->head = request.method == "HEAD";
    const QByteArray connectionOptions = request.header("Connection");
    exchange->closeAfter = version == "HTTP/1.0" ? !hasToken(connectionOptions, "keep-alive")
                                                 : hasToken(connectionOptions, "close");
    HttpResponder responder;
    responder.m_exchange = std::move(exchange);
    connection->dispatching = true;
    if (m_handler)
        m_handler(request, responder);
    else
        responder.respond({404, {}, {}});
    connection->dispatching = false;
    return 0;
}
