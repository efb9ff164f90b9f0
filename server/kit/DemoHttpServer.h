#pragma once

#include "server/kit/Exchange.h"
#include "server/kit/Faults.h"
#include "server/kit/HttpsServer.h"
#include "server/kit/RequestLog.h"
#include "server/kit/Router.h"
#include "server/kit/ServerWorkers.h"

#include <QHash>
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

    // Routes marked to run on workers run on this many threads from now on (none: every handler
    // runs on this thread, as it does before this is called).
    void startWorkers(int threads);
    ServerWorkers *workers() { return m_workers.get(); }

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

    void handle(const HttpRequest &httpRequest, const HttpResponder &responder);
    // Whether a route marked for the workers runs on this thread instead: one client alone, with no
    // job out, gets its reply without two thread hand-overs.
    bool handledInPlace();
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
    qint64 m_sequence = 0;
    bool m_accessLog = true;
    // Its threads end (their jobs with them) before the rest of this front goes.
    std::unique_ptr<ServerWorkers> m_workers;
    // Last, so that it goes (with its connections) before what its requests use.
    HttpsServer m_https;
};
