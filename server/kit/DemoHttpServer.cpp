#include "server/kit/DemoHttpServer.h"

#include "common/HttpHead.h"

#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <cstdio>

namespace {

// A held reply goes out after this long at the latest, so that a forgotten hold cannot hang a test.
constexpr int holdLimitMs = 60000;

HttpResponse toResponse(const ServerReply &reply)
{
    HttpResponse response;
    response.status = reply.status;
    if (!reply.contentType.isEmpty())
        response.headers.append({"Content-Type", reply.contentType});
    response.headers.append(reply.headers);
    response.body = reply.body;
    response.bodySource = reply.bodySource;
    response.bodyLength = reply.bodyLength;
    return response;
}

} // namespace

DemoHttpServer::DemoHttpServer(Router &router, QObject *parent) : QObject(parent), m_router(router)
{
    m_https.setHandler(
        [this](const HttpRequest &request, const HttpResponder &responder) { handle(request, responder); });
}

DemoHttpServer::~DemoHttpServer() = default;

void DemoHttpServer::startWorkers(int threads)
{
    // The connections on the old threads close there before those threads end.
    m_https.setConnectionThreads({});
    m_workers.reset();
    m_preparers.reset();
    if (threads <= 0)
        return;
    m_workers = std::make_unique<ServerWorkers>(threads);
    // A preparation takes long (a password hash): on threads of their own, so that it keeps no
    // connection waiting.
    m_preparers = std::make_unique<ServerWorkers>(threads);
    m_workers->setAfterJob(m_afterJob);
    m_preparers->setAfterJob(m_afterJob);
    m_https.setConnectionThreads(m_workers->threads());
}

void DemoHttpServer::setAfterJob(std::function<void()> task)
{
    m_afterJob = std::move(task);
    if (m_workers)
        m_workers->setAfterJob(m_afterJob);
    if (m_preparers)
        m_preparers->setAfterJob(m_afterJob);
}

void DemoHttpServer::onEachWorker(const std::function<void()> &task)
{
    if (m_workers)
        m_workers->onEach(task);
    if (m_preparers)
        m_preparers->onEach(task);
}

quint16 DemoHttpServer::listenOnLoopback(const QSslConfiguration &tls, quint16 port, QString *error)
{
    return m_https.listenOnLoopback(tls, port, error);
}

ServerRequest DemoHttpServer::copyRequest(const HttpRequest &request)
{
    ServerRequest copy;
    copy.method = request.method;
    QByteArray path = request.path();
    // The absolute form a proxy would send ("https://host:port/path…").
    if (!path.startsWith('/')) {
        const qsizetype authority = path.indexOf("://");
        const qsizetype slash = authority < 0 ? -1 : path.indexOf('/', authority + 3);
        path = slash < 0 ? QByteArray("/") : path.mid(slash);
    }
    copy.encodedPath = QString::fromUtf8(path);
    copy.segments = Router::segmentsOf(copy.encodedPath);
    copy.rawQuery = QString::fromUtf8(request.rawQuery());
    copy.query = QUrlQuery(copy.rawQuery);
    copy.headers = request.headers;
    copy.body = request.body;
    copy.fromLoopback = request.peer.isLoopback();
    return copy;
}

void DemoHttpServer::handle(const HttpRequest &httpRequest, const HttpResponder &responder)
{
    Outgoing outgoing;
    outgoing.responder = responder;
    outgoing.request = copyRequest(httpRequest);
    ServerRequest &request = outgoing.request;
    const bool onOwnThread = QThread::currentThread() == thread();

    const bool control = request.segments.value(0) == QLatin1String("__test");
    if (control && m_controlHandler && request.fromLoopback) {
        {
            const QMutexLocker locker(&m_arrival);
            request.sequence = ++m_sequence;
        }
        const auto run = [this](Outgoing &asked) {
            asked.reply = m_controlHandler(asked.request);
            write(asked);
        };
        if (onOwnThread)
            run(outgoing);
        else
            QMetaObject::invokeMethod(this,
                                      [run, outgoing = std::move(outgoing)]() mutable { run(outgoing); });
        return;
    }

    const Router::Match match = m_router.resolve(request);
    // Let go when this returns, after the reply when it is answered here.
    RequestLog::PushedOut pushedOut;
    {
        const QMutexLocker locker(&m_arrival);
        request.sequence = ++m_sequence;
        pushedOut = m_requestLog.record(request);
    }
    const std::optional<Fault> fault =
        match.route ? m_faults.take(request.routeName, request.query) : std::nullopt;

    if (!onOwnThread && !fault && (!match.route || match.route->onWorkers)) {
        // Answered here, on the connection's own thread, from start to end.
        if (std::optional<ServerReply> refusal = m_router.admit(match, request)) {
            outgoing.reply = std::move(*refusal);
        } else if (std::optional<ServerReply> kept =
                       match.route->kept ? match.route->kept(request) : std::nullopt) {
            outgoing.reply = std::move(*kept);
        } else {
            outgoing.reply = match.route->handler(request);
        }
        write(outgoing);
        if (m_afterJob)
            m_afterJob();
        return;
    }
    if (onOwnThread) {
        answer(std::move(outgoing), match, fault);
        return;
    }
    QMetaObject::invokeMethod(this, [this, outgoing = std::move(outgoing), match, fault]() mutable {
        answer(std::move(outgoing), match, fault);
    });
}

void DemoHttpServer::answer(Outgoing outgoing, const Router::Match &match, const std::optional<Fault> &fault)
{
    ServerRequest &request = outgoing.request;
    if (fault && fault->expireToken && m_tokenExpirer && !request.bearerToken().isEmpty())
        m_tokenExpirer(request.bearerToken());

    if (fault && fault->drop) {
        outgoing.drop = true;
    } else if (fault && fault->status) {
        outgoing.reply =
            Envelope::failed(*fault->status, fault->message.isEmpty()
                                                 ? QString::fromLatin1(HttpHead::reasonPhrase(*fault->status))
                                                 : fault->message);
        outgoing.reply = applyBodyFault(*fault, outgoing.reply);
    } else if (match.route && match.route->prepare) {
        if (std::optional<ServerReply> refusal = m_router.admit(match, request)) {
            outgoing.reply = std::move(*refusal);
        } else if (m_preparers) {
            // The preparation runs on a worker, always: it is what would keep this thread from the
            // other connections. The handler follows here, on this thread.
            auto pending = std::make_shared<Outgoing>(std::move(outgoing));
            m_preparers->run<std::any>(
                [prepare = match.route->prepare, request = pending->request] { return prepare(request); },
                this,
                [this, pending, fault, handler = match.route->handler](std::any prepared) {
                    pending->request.prepared = std::move(prepared);
                    pending->reply = handler(pending->request);
                    if (fault)
                        pending->reply = applyBodyFault(*fault, std::move(pending->reply));
                    deliver(std::move(*pending), fault);
                });
            return;
        } else {
            request.prepared = match.route->prepare(request);
            outgoing.reply = match.route->handler(request);
            if (fault)
                outgoing.reply = applyBodyFault(*fault, outgoing.reply);
        }
    } else {
        outgoing.reply = m_router.dispatch(match, request);
        if (fault)
            outgoing.reply = applyBodyFault(*fault, outgoing.reply);
    }
    deliver(std::move(outgoing), fault);
}

void DemoHttpServer::deliver(Outgoing outgoing, const std::optional<Fault> &fault)
{
    if (fault) {
        outgoing.delayMs = fault->delayMs;
        if (fault->holds()) {
            hold(*fault, std::move(outgoing));
            return;
        }
    }
    send(std::move(outgoing));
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

QByteArray DemoHttpServer::accessLogLine(const QByteArray &method, const QString &encodedPath,
                                         const QByteArray &outcome)
{
    // A client can send a path of any length; the log shows enough of it to tell requests apart.
    const QString path = encodedPath.size() > maxLoggedPathChars
                             ? encodedPath.left(maxLoggedPathChars) + QChar(0x2026)
                             : encodedPath;
    return "velmora-demo-server: " + method + ' ' + path.toUtf8() + ' ' + outcome;
}

void DemoHttpServer::write(const Outgoing &outgoing)
{
    const ServerRequest &request = outgoing.request;
    if (m_accessLog && request.segments.value(0) != QLatin1String("__test")) {
        const QByteArray outcome =
            outgoing.drop ? QByteArray("dropped") : QByteArray::number(outgoing.reply.status);
        std::fprintf(stderr, "%s\n", accessLogLine(request.method, request.encodedPath, outcome).constData());
        std::fflush(stderr);
    }
    // The responder does nothing when the client has gone while the reply waited.
    if (outgoing.drop)
        outgoing.responder.drop();
    else
        outgoing.responder.respond(toResponse(outgoing.reply));
}
