#pragma once

#include "server/kit/Exchange.h"
#include "server/kit/Faults.h"
#include "server/kit/HttpsServer.h"
#include "server/kit/RequestLog.h"
#include "server/kit/Router.h"
#include "server/kit/ServerWorkers.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSslConfiguration>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

// The HTTPS front of the demo server, on the kit's HttpsServer. It takes every path itself (so it can
// answer 405, keep routes outside "/api/mobile" and see unknown paths in the request log) and answers
// each request through its responder, which is what lets a reply wait for a timer or for other
// requests, carry any status, or never come at all (a dropped connection).
//
// With workers, each connection is served on one of the worker threads: a route marked to run on
// workers is answered there from start to end. Every other request (a route that writes, a test
// control call, a request a fault applies to) is answered on this object's thread, which owns what
// those share (the holds and their timers); its reply is written back on the connection's thread.
class DemoHttpServer : public QObject {
    Q_OBJECT

public:
    using ControlHandler = std::function<ServerReply(ServerRequest &request)>;
    using TokenExpirer = std::function<void(const QByteArray &token)>;

    explicit DemoHttpServer(Router &router, QObject *parent = nullptr);
    ~DemoHttpServer() override;

    // Listens with TLS on 127.0.0.1, and on ::1 with the same port where it can; returns the port, or 0
    // with a reason.
    quint16 listenOnLoopback(const QSslConfiguration &tls, quint16 port, QString *error);

    // Requests under "/__test/" go here, and only from a loopback address; without a handler they are
    // unknown paths like any other.
    void setControlHandler(ControlHandler handler) { m_controlHandler = std::move(handler); }
    // How an "expire_token" fault expires the token a request carries.
    void setTokenExpirer(TokenExpirer expirer) { m_tokenExpirer = std::move(expirer); }
    // One line per request on standard error: method, path, status.
    void setAccessLog(bool on) { m_accessLog = on; }
    // Characters of a path the access log shows; a longer one is cut there and marked "…".
    static constexpr qsizetype maxLoggedPathChars = 200;
    // The access log's line for a request (without its line end).
    static QByteArray accessLogLine(const QByteArray &method, const QString &encodedPath,
                                    const QByteArray &outcome);

    // Bounds on what one client may cost; see HttpsServer::Limits.
    void setLimits(const HttpsServer::Limits &limits) { m_https.setLimits(limits); }
    const HttpsServer &https() const { return m_https; }

    // Connections are served on this many threads from now on, routes marked to run on workers
    // answered there, and preparations run on as many more (none: everything runs on this thread, as
    // it does before this is called). The connections served on the threads before are closed.
    void startWorkers(int threads);
    // Run on a worker thread after each request it answered and each preparation.
    void setAfterJob(std::function<void()> task);
    // Runs `task` on every worker thread, between its jobs, and returns once each has.
    void onEachWorker(const std::function<void()> &task);

    FaultSet &faults() { return m_faults; }
    RequestLog &requestLog() { return m_requestLog; }
    // Clears the faults and sends every held reply now.
    void clearFaults();
    int heldReplies() const;

private:
    struct Outgoing {
        HttpResponder responder;
        ServerRequest request;
        ServerReply reply;
        bool drop = false;
        int delayMs = 0;
    };
    struct HoldGroup {
        QList<Outgoing> waiting;
        int count = 0;
        QTimer *quietTimer = nullptr;
        QTimer *limitTimer = nullptr;
    };

    // On the connection's thread.
    void handle(const HttpRequest &httpRequest, const HttpResponder &responder);
    // On this object's thread: the request named after its route, logged, its fault taken.
    void answer(Outgoing outgoing, const Router::Match &match, const std::optional<Fault> &fault);
    static ServerRequest copyRequest(const HttpRequest &request);
    ServerReply applyBodyFault(const Fault &fault, ServerReply reply) const;
    // Sends the reply, after its fault's delay or hold.
    void deliver(Outgoing outgoing, const std::optional<Fault> &fault);
    void hold(const Fault &fault, Outgoing outgoing);
    void release(int faultId);
    void send(Outgoing outgoing);
    void write(const Outgoing &outgoing);

    Router &m_router;
    FaultSet m_faults;
    RequestLog m_requestLog;
    ControlHandler m_controlHandler;
    TokenExpirer m_tokenExpirer;
    QHash<int, HoldGroup> m_holds;
    // Numbers the requests in the order they are logged.
    QMutex m_arrival;
    qint64 m_sequence = 0;
    bool m_accessLog = true;
    std::function<void()> m_afterJob;
    // Their threads end (their jobs with them) before the rest of this front goes: the connections'
    // threads, and the preparations'.
    std::unique_ptr<ServerWorkers> m_workers;
    std::unique_ptr<ServerWorkers> m_preparers;
    // Last, so that it goes (with its connections) before what its requests use.
    HttpsServer m_https;
};
