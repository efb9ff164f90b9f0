#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>

#include <functional>
#include <memory>

class QSslServer;

// HTTP/1.1 over TLS on the loopback, on Qt alone: the front of the demo server (DemoHttpServer) and
// the tests' local HTTPS server (testsupport/TestHttpsServer) both run on it. It hands over each
// request as it arrived and writes each reply as given, whenever it is given: at once, later (a held
// reply), or never, the connection closed instead (a dropped connection).

using HttpHeaderList = QList<QPair<QByteArray, QByteArray>>;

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

    // "Service Unavailable" for 503; "Status" for an unusual code.
    static QByteArray reasonPhrase(int status);
};

// The answer to one request; copies answer the same request and only the first answer counts. The
// connection reads its next request once this one is answered. A responder outliving its connection
// does nothing.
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
    std::shared_ptr<Exchange> m_exchange;
};

class HttpsServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const HttpRequest &request, const HttpResponder &responder)>;

    explicit HttpsServer(QObject *parent = nullptr);
    ~HttpsServer() override;

    // Every request goes to the handler; without one, requests get an empty 404.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // Listens with TLS on this address; port 0 picks a free one. Returns the port, or 0 with a reason.
    quint16 listen(const QSslConfiguration &tls, const QHostAddress &address, quint16 port,
                   QString *error = nullptr);
    // Listens on 127.0.0.1, and on ::1 with the same port where the machine has IPv6 (since
    // "localhost" may resolve to ::1 first).
    quint16 listenOnLoopback(const QSslConfiguration &tls, quint16 port, QString *error = nullptr);
    // The port of the first address listened on; 0 before.
    quint16 port() const;

    // The TLS configuration of a server from "server.crt" and "server.key" (PEM, RSA) in a folder.
    static bool loadTls(const QString &folder, QSslConfiguration *configuration, QString *error);

private:
    friend class HttpResponder;
    struct Connection;
    void acceptConnections(QSslServer *server);
    void readFrom(const std::shared_ptr<Connection> &connection);

    QList<QSslServer *> m_servers;
    Handler m_handler;
};
