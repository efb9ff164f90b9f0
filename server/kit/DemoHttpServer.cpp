#include "server/kit/DemoHttpServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

namespace {

// A held reply goes out after this long at the latest, so that a forgotten hold cannot hang a test.
constexpr int holdLimitMs = 60000;

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Connect:
        return "CONNECT";
    case QHttpServerRequest::Method::Trace:
        return "TRACE";
    default:
        return "UNKNOWN";
    }
}

QByteArray serialise(const ServerRequest &request, const ServerReply &reply)
{
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        out += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto &field : reply.headers)
        out += field.first + ": " + field.second + "\r\n";
    const bool withoutBody = reply.status == 204 || reply.status == 304 || request.method == "HEAD";
    out += "Content-Length: " + QByteArray::number(withoutBody ? 0 : reply.body.size()) + "\r\n\r\n";
    if (!withoutBody)
        out += reply.body;
    return out;
}

} // namespace

DemoHttpServer::DemoHttpServer(Router &router, QObject *parent)
    : QAbstractHttpServer(parent), m_router(router)
{
}

DemoHttpServer::~DemoHttpServer() = default;

quint16 DemoHttpServer::listenOnLoopback(const QSslConfiguration &tls, quint16 port, QString *error)
{
    sslSetup(tls);
    const quint16 listening = listen(QHostAddress::LocalHost, port);
    if (listening == 0) {
        if (error)
            *error = QStringLiteral("cannot listen on 127.0.0.1 port %1").arg(port);
        return 0;
    }
    // "localhost" may resolve to ::1 first; the same port there too, where the machine has IPv6.
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHostIPv6, listening)) {
        probe.close();
        listen(QHostAddress::LocalHostIPv6, listening);
    }
    return listening;
}

ServerRequest DemoHttpServer::copyRequest(const QHttpServerRequest &request) const
{
    ServerRequest copy;
    copy.method = methodName(request.method());
    const QUrl url = request.url();
    copy.encodedPath = url.path(QUrl::FullyEncoded);
    if (copy.encodedPath.isEmpty())
        copy.encodedPath = QStringLiteral("/");
    copy.segments = Router::segmentsOf(copy.encodedPath);
    copy.rawQuery = url.query(QUrl::FullyEncoded);
    copy.query = QUrlQuery(url);
    copy.headers = request.headers();
    copy.body = request.body();
    copy.fromLoopback = request.remoteAddress().isLoopback();
    return copy;
}

bool DemoHttpServer::handleRequest(const QHttpServerRequest &httpRequest, QTcpSocket *socket)
{
    Outgoing outgoing;
    outgoing.socket = socket;
    outgoing.responder = std::make_shared<QHttpServerResponder>(makeResponder(httpRequest, socket));
    outgoing.request = copyRequest(httpRequest);
    ServerRequest &request = outgoing.request;
    request.sequence = ++m_sequence;

    const bool control = request.segments.value(0) == QLatin1String("__test");
    if (control && m_controlHandler && request.fromLoopback) {
        outgoing.reply = m_controlHandler(request);
        write(outgoing);
        return true;
    }

    const Router::Match match = m_router.resolve(request);
    m_requestLog.record(request);

    const std::optional<Fault> fault = match.route ? m_faults.take(request.routeName) : std::nullopt;
    if (fault && fault->expireToken && m_tokenExpirer && !request.bearerToken().isEmpty())
        m_tokenExpirer(request.bearerToken());

    if (fault && fault->drop) {
        outgoing.drop = true;
    } else if (fault && fault->status) {
        outgoing.reply = Envelope::failed(
            *fault->status,
            fault->message.isEmpty() ? QString::fromLatin1(reasonPhrase(*fault->status)) : fault->message);
        outgoing.reply = applyBodyFault(*fault, outgoing.reply);
    } else {
        outgoing.reply = m_router.dispatch(match, request);
        if (fault)
            outgoing.reply = applyBodyFault(*fault, outgoing.reply);
    }

    if (fault) {
        outgoing.delayMs = fault->delayMs;
        if (fault->holds()) {
            hold(*fault, std::move(outgoing));
            return true;
        }
    }
    send(std::move(outgoing));
    return true;
}

void DemoHttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Every request is taken by handleRequest; this only answers if Qt ever asks.
    Outgoing outgoing;
    outgoing.socket = socket;
    outgoing.request = copyRequest(request);
    outgoing.reply = Envelope::notFound();
    write(outgoing);
}

ServerReply DemoHttpServer::applyBodyFault(const Fault &fault, ServerReply reply) const
{
    switch (fault.body) {
    case Fault::Body::normal:
        break;
    case Fault::Body::empty:
        reply.body.clear();
        break;
    case Fault::Body::malformed:
        reply.body = R"({"success": true, "result": {"id": 1, "na)";
        reply.contentType = "application/json";
        break;
    case Fault::Body::html:
        reply.body = "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
                     "<body><h1>Bad Gateway</h1><p>The upstream server did not answer.</p></body></html>";
        reply.contentType = "text/html; charset=utf-8";
        break;
    case Fault::Body::custom:
        reply.body = fault.customBody;
        reply.contentType = fault.contentType.isEmpty() ? QByteArray("application/json") : fault.contentType;
        break;
    }
    return reply;
}

void DemoHttpServer::hold(const Fault &fault, Outgoing outgoing)
{
    HoldGroup &group = m_holds[fault.id];
    group.waiting.append(std::move(outgoing));
    const int id = fault.id;
    if (!group.limitTimer) {
        group.count = fault.holdCount;
        group.limitTimer = new QTimer(this);
        group.limitTimer->setSingleShot(true);
        connect(group.limitTimer, &QTimer::timeout, this, [this, id] { release(id); });
        group.limitTimer->start(holdLimitMs);
        if (fault.holdQuietMs > 0) {
            group.quietTimer = new QTimer(this);
            group.quietTimer->setSingleShot(true);
            // A coarse timer may fire a little early; a test waits for at least the quiet period.
            group.quietTimer->setTimerType(Qt::PreciseTimer);
            group.quietTimer->setInterval(fault.holdQuietMs);
            connect(group.quietTimer, &QTimer::timeout, this, [this, id] { release(id); });
        }
    }
    if (group.quietTimer)
        group.quietTimer->start();
    if (group.count > 0 && group.waiting.size() >= group.count)
        release(id);
}

void DemoHttpServer::release(int faultId)
{
    auto it = m_holds.find(faultId);
    if (it == m_holds.end())
        return;
    HoldGroup group = std::move(it.value());
    m_holds.erase(it);
    delete group.quietTimer;
    delete group.limitTimer;
    for (Outgoing &outgoing : group.waiting)
        send(std::move(outgoing));
}

void DemoHttpServer::clearFaults()
{
    m_faults.clear();
    const QList<int> held = m_holds.keys();
    for (int id : held)
        release(id);
}

int DemoHttpServer::heldReplies() const
{
    int count = 0;
    for (const HoldGroup &group : m_holds)
        count += int(group.waiting.size());
    return count;
}

void DemoHttpServer::send(Outgoing outgoing)
{
    if (outgoing.delayMs <= 0) {
        write(outgoing);
        return;
    }
    const int delay = outgoing.delayMs;
    QTimer::singleShot(delay, Qt::PreciseTimer, this,
                       [this, outgoing = std::move(outgoing)] { write(outgoing); });
}

void DemoHttpServer::write(const Outgoing &outgoing)
{
    const ServerRequest &request = outgoing.request;
    if (m_accessLog && request.segments.value(0) != QLatin1String("__test")) {
        const QByteArray outcome =
            outgoing.drop ? QByteArray("dropped") : QByteArray::number(outgoing.reply.status);
        std::fprintf(stderr, "velmora-demo-server: %s %s %s\n", request.method.constData(),
                     qPrintable(request.encodedPath), outcome.constData());
        std::fflush(stderr);
    }
    // The client may have gone while the reply waited.
    if (!outgoing.socket || outgoing.socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (outgoing.drop) {
        outgoing.socket->disconnectFromHost();
        return;
    }
    outgoing.socket->write(serialise(request, outgoing.reply));
}
