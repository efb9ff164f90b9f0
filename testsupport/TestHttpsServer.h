#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslServer>
#include <QString>

#include <functional>
#include <memory>

class QSslSocket;

// One request as it arrived, bytes as sent.
struct RecordedRequest {
    QByteArray method;
    // Path and query as sent on the request line.
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray path() const;
    QByteArray rawQuery() const;
    // Value of the first header with this name (compared without regard to case); empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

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
    struct Connection;
    std::shared_ptr<Connection> m_connection;
};

// A small HTTP/1.1 server over TLS on 127.0.0.1 for tests. It uses the server certificate that the
// test fixture made (VELMORA_TEST_CERT_DIR), so clients verify it against that CA like any other.
class TestHttpsServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const RecordedRequest &, const Responder &)>;

    explicit TestHttpsServer(QObject *parent = nullptr);
    ~TestHttpsServer() override;

    // Listens on a free port. Returns false with a reason when the certificates are missing.
    bool start(QString *errorMessage = nullptr);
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
    void acceptConnection();
    void readFrom(const std::shared_ptr<Responder::Connection> &connection);

    QSslServer m_server;
    Handler m_handler;
    QList<RecordedRequest> m_requests;
};
