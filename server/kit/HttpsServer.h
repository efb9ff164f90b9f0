#pragma once

#include "common/HttpHead.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QSslSocket;
class QTcpServer;
class QThread;

// HTTP/1.1 over TLS on the loopback, on Qt alone: the front of the demo server (DemoHttpServer) and
// the tests' local HTTPS server (testsupport/TestHttpsServer) both run on it. It hands over each
// request as it arrived and writes each reply as given, whenever it is given: at once, later (a held
// reply), or never, the connection closed instead (a dropped connection). A connection is served
// wholly on one thread (its TLS, reading, the handler and the writing): the server's own, or one of
// the threads it is given to serve connections on.

// One request, bytes as sent.
struct HttpRequest {
    QByteArray method;
    // Path and query exactly as on the request line: nothing decoded or normalised.
    QByteArray target;
    // In the order sent, names spelt as sent, values without the white space around them.
    HttpHeaderList headers;
    // The body as sent (a chunked body put back together).
    QByteArray body;
    QHostAddress peer;

    // The target up to its "?", and what follows it.
    QByteArray path() const;
    QByteArray rawQuery() const;
    // Value of the first header with this name (compared without regard to case); empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

// One reply. The server writes the status line, these header fields as given (no Content-Type unless
// one is here) and Content-Length, unless the reply carries its own framing field.
struct HttpResponse {
    int status = 200;
    HttpHeaderList headers;
    QByteArray body;
    // A body too large to hold: when set, the server writes `bodyLength` bytes taken from it piece by
    // piece (offset, most bytes), as fast as the client reads them, instead of `body`. An empty piece
    // ends the connection early.
    std::function<QByteArray(qint64 offset, qint64 size)> bodySource;
    qint64 bodyLength = 0;
};

// The answer to one request; copies answer the same request and only the first answer counts. The
// connection reads its next request once this one is answered. A responder outliving its connection
// does nothing. It may be answered from any thread: the answer is written on the connection's own.
class HttpResponder {
public:
    HttpResponder() = default;
    void respond(const HttpResponse &response) const;
    // Closes the connection without an answer: the client sees it end before any reply.
    void drop() const;
    // The connection is still there.
    bool isValid() const;

private:
    friend class HttpsServer;
    struct Exchange;
    // The exchange is answered: the connection closes, or reads its next request.
    static void finish(const std::shared_ptr<Exchange> &exchange);
    std::shared_ptr<Exchange> m_exchange;
};

class HttpsServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const HttpRequest &request, const HttpResponder &responder)>;

    // What one client may cost: bounds that keep a slow, silent or greedy client from holding the
    // listener, memory or a connection.
    struct Limits {
        // A larger body is refused with 413: by its Content-Length before it is read, a chunked one
        // as soon as it grows past this.
        qint64 maxBodyBytes = 16 * 1024 * 1024;
        // A connection that has not finished its TLS handshake by then is closed.
        int handshakeTimeoutMs = 10000;
        // Connections still in their handshake at most; a new one closes the oldest.
        int maxPendingHandshakes = 64;
        // A connection silent this long while no request of it is being answered is closed.
        int idleTimeoutMs = 120000;
        // A request whose line and header fields have not all come this long after its first byte is
        // answered 408 and its connection closed, however steadily it trickles in.
        int headTimeoutMs = 10000;
        // A request whose body has not all come this long after its head is answered 408 and its
        // connection closed, however steadily the body trickles in, so that a client cannot hold a
        // buffered body open for as long as it likes.
        int bodyTimeoutMs = 30000;
        // Connections open at once from one address, handshakes included; a new one past this is
        // closed at once.
        int maxConnectionsPerPeer = 256;
    };

    explicit HttpsServer(QObject *parent = nullptr);
    ~HttpsServer() override;

    // Applies to connections accepted from now on (the body limit to every request from now on).
    void setLimits(const Limits &limits) { m_limits = limits; }
    const Limits &limits() const { return m_limits; }
    // The most body bytes ever held at once for one request, so that a test can check the limit.
    qint64 peakBodyBytes() const { return m_peakBodyBytes.load(); }

    // Every request goes to the handler, called on its connection's thread; without one, requests get
    // an empty 404.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // Listens with TLS on this address; port 0 picks a free one. Returns the port, or 0 with a reason.
    quint16 listen(const QSslConfiguration &tls, const QHostAddress &address, quint16 port,
                   QString *error = nullptr);
    // Listens on 127.0.0.1, and on ::1 with the same port where the machine has IPv6 (since
    // "localhost" may resolve to ::1 first).
    quint16 listenOnLoopback(const QSslConfiguration &tls, quint16 port, QString *error = nullptr);
    // The port of the first address listened on; 0 before.
    quint16 port() const;
    // Each connection accepted from now on is served on one of these threads, the one serving the
    // fewest (in turn among equals), rather than on this object's thread; none: on this object's
    // thread again. The connections served on the threads given before are closed first, on their
    // threads: this returns once they are. The threads must run until then.
    void setConnectionThreads(const QList<QThread *> &threads);

    // The TLS configuration of a server from "server.crt" and "server.key" (PEM, RSA) in a folder.
    static bool loadTls(const QString &folder, QSslConfiguration *configuration, QString *error);

private:
    friend class HttpResponder;
    struct Connection;
    struct Lane;
    // A connection accepted and not yet through its handshake, by the order it came in.
    struct Handshake {
        quint64 id = 0;
        std::shared_ptr<Lane> lane;
    };
    void accept(qintptr descriptor, const QSslConfiguration &tls);
    std::shared_ptr<Lane> nextLane();
    // On the lane's thread: makes the connection's socket and starts its handshake.
    void open(const std::shared_ptr<Lane> &lane, qintptr descriptor, const QSslConfiguration &tls, quint64 id,
              const QHostAddress &peer);
    // On the lane's thread: the connection is gone, and counts out of its lane's and its peer's.
    void closed(Lane &lane, quint64 id, const QHostAddress &peer);
    void startConnection(const std::shared_ptr<Lane> &lane, QSslSocket *socket);
    void readFrom(const std::shared_ptr<Connection> &connection);
    // Reads what the buffer holds of the current request and dispatches it once complete; returns how
    // many more bytes of it may be buffered (0 once it is dispatched or refused).
    qsizetype takeRequest(const std::shared_ptr<Connection> &connection);
    // On the lane's thread: closes the connection if it is still in its handshake.
    void dropHandshake(Lane &lane, quint64 id);
    // Takes the connection out of those in their handshake (under m_shared).
    void handshakeOver(quint64 id);
    void closeLanes();

    QList<QTcpServer *> m_servers;
    // This object's own thread, and the threads given to serve connections on.
    std::shared_ptr<Lane> m_home;
    QList<std::shared_ptr<Lane>> m_lanes;
    int m_nextLane = 0;
    quint64 m_lastConnectionId = 0;
    // Guards what the connections' threads share: the handshakes and the counts by peer.
    QMutex m_shared;
    // Oldest first.
    QList<Handshake> m_handshaking;
    // Open connections by peer address.
    QHash<QHostAddress, int> m_openByPeer;
    Handler m_handler;
    Limits m_limits;
    std::atomic<qint64> m_peakBodyBytes = 0;
};
