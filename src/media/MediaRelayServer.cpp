#include "media/MediaRelayServer.h"

#include "common/HttpHead.h"
#include "kit/NetworkAccessManager.h"

#include <QHostAddress>
#include <QList>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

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

} // namespace

MediaRelayServer::MediaRelayServer(std::shared_ptr<MediaRelaySources> sources, RelayLimits limits)
    : m_sources(std::move(sources)), m_limits(limits), m_link(std::make_shared<ServerLink>())
{
    m_link->server = this;
}

MediaRelayServer::~MediaRelayServer()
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

quint16 MediaRelayServer::listen()
{
    m_network = new NetworkAccessManager(this);
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &MediaRelayServer::accept);
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return 0;
    std::weak_ptr<ServerLink> link = m_link;
    m_sources->setForgotten([link](const QByteArray &id) {
        if (const std::shared_ptr<ServerLink> alive = link.lock())
            alive->post([id](RelayServerFace &server) { server.forget(id); });
    });
    return m_server->serverPort();
}

void MediaRelayServer::retryWith(quint64 id, const QByteArray &source,
                                 const relaydetail::Credentials &credentials)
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

void MediaRelayServer::accept()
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

void MediaRelayServer::readRequest(quint64 id)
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

void MediaRelayServer::fetch(quint64 id, const QByteArray &range)
{
    Connection *c = connection(id);
    c->range = range;
    c->upstream = std::make_unique<Upstream>(m_network, c->entry->url, c->entry->credentials, c->head, range,
                                             m_limits.bufferBytes, m_limits.maxRedirects);
    Upstream *upstream = c->upstream.get();
    upstream->responded = [this, id] { respondFromUpstream(id); };
    upstream->readable = [this, id] { pump(id); };
    upstream->done = [this, id] { upstreamDone(id); };
    upstream->start();
}

void MediaRelayServer::respondFromUpstream(quint64 id)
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

void MediaRelayServer::upstreamDone(quint64 id)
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

void MediaRelayServer::pump(quint64 id)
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

void MediaRelayServer::finishWhenWritten(quint64 id)
{
    Connection *c = connection(id);
    if (!c)
        return;
    dropUpstream(*c);
    c->socket->disconnectFromHost();
}

void MediaRelayServer::dropUpstream(Connection &c)
{
    if (!c.upstream)
        return;
    // Its reply is let go, so none of its reports comes again.
    Upstream *upstream = c.upstream.release();
    upstream->abort();
    upstream->deleteLater();
}

void MediaRelayServer::askRangeSource(quint64 id, const QByteArray &range)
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

void MediaRelayServer::forget(const QByteArray &sourceId)
{
    QList<quint64> serving;
    for (const auto &[id, connection] : m_connections) {
        if (connection->id == sourceId)
            serving.append(id);
    }
    for (quint64 id : serving)
        closeConnection(id, true);
}

void MediaRelayServer::refuse(quint64 id, int status, const QByteArray &extraHeaders)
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

void MediaRelayServer::cancelLoading(Connection &c)
{
    if (!c.loading || c.loading->isFinished())
        return;
    c.loading->cancel();
    const std::shared_ptr<LoadingRequest> request = c.loading;
    MediaRangeSource *source = c.entry->rangeSource;
    c.entry->context->post([source, request] { source->didCancel(request); });
}

void MediaRelayServer::closeConnection(quint64 id, bool now)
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

MediaRelayServer::Connection *MediaRelayServer::connection(quint64 id) const
{
    const auto found = m_connections.find(id);
    return found == m_connections.end() ? nullptr : found->second.get();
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
