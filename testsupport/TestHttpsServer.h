#pragma once

#include "server/kit/HttpsServer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

// Tests that include this header have found these through it since it ran its own server.
#include <QPointer>
#include <QSslServer>
#include <memory>

// One request as it arrived, bytes as sent: the method, the target (path and query exactly as on the
// request line), the header fields and the body; path(), rawQuery(), header() and hasHeader() read it.
using RecordedRequest = HttpRequest;

// A reply: status, header fields and body as given; Content-Type is "application/json" unless the
// header fields name one, the reply has no body, or omitContentType is set.
struct TestResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Send no Content-Type at all.
    bool omitContentType = false;

    static TestResponse json(int status, const QByteArray &body);
    static TestResponse text(int status, const QByteArray &body, const QByteArray &contentType);
    static TestResponse empty(int status);
};

// The answer to one request: respond now or later (held), or drop the connection.
class Responder {
public:
    Responder() = default;
    void respond(const TestResponse &response) const;
    void drop() const;
    bool isValid() const;

private:
    friend class TestHttpsServer;
    HttpResponder m_responder;
    bool m_head = false;
};

// A small HTTP/1.1 server over TLS on 127.0.0.1 for tests, on the demo server's HttpsServer. It uses
// the server certificate that the test fixture made (VELMORA_TEST_CERT_DIR), so clients verify it
// against that CA like any other.
class TestHttpsServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const RecordedRequest &, const Responder &)>;

    explicit TestHttpsServer(QObject *parent = nullptr);
    ~TestHttpsServer() override;

    enum class Addresses { ipv4, ipv4AndIPv6 };
    // Listens on a free port of 127.0.0.1 (and of ::1 too when asked). Returns false with a reason
    // when the certificates are missing.
    bool start(QString *errorMessage = nullptr, Addresses addresses = Addresses::ipv4);
    quint16 port() const;
    // The loopback address itself: "localhost" may also resolve to ::1, where nothing listens.
    QString host() const { return QStringLiteral("127.0.0.1"); }
    // "https://127.0.0.1:<port>"
    QString baseUrl() const;

    // Every request goes to the handler; without one, requests get 404.
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // A handler that answers at once.
    void setResponder(std::function<TestResponse(const RecordedRequest &)> answer);

    const QList<RecordedRequest> &requests() const { return m_requests; }
    // How many requests asked for `path`.
    int requestsFor(const QByteArray &path) const;
    void clearRequests() { m_requests.clear(); }

    // The folder with ca.crt, server.crt and server.key made by the test fixture.
    static QString certificateFolder();
    static QString caFile();
    // Adds the fixture's CA to this process's trust.
    static bool trustTestCa(QString *errorMessage = nullptr);

signals:
    void requestReceived();

private:
    void handle(const HttpRequest &request, const HttpResponder &httpResponder);

    HttpsServer m_server;
    Handler m_handler;
    QList<RecordedRequest> m_requests;
};
