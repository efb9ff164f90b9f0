#include "TestHttpsServer.h"

#include "kit/TlsTrust.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <algorithm>

struct Responder::Connection {
    QPointer<QSslSocket> socket;
    QByteArray buffer;
    // A request is being answered; the next one waits in the buffer.
    bool busy = false;
    QByteArray method;
    std::function<void()> readNext;
};

QByteArray RecordedRequest::path() const
{
    const int question = target.indexOf('?');
    return question < 0 ? target : target.left(question);
}

QByteArray RecordedRequest::rawQuery() const
{
    const int question = target.indexOf('?');
    return question < 0 ? QByteArray() : target.mid(question + 1);
}

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TestResponse TestResponse::json(int status, const QByteArray &body)
{
    return text(status, body, "application/json");
}

TestResponse TestResponse::text(int status, const QByteArray &body, const QByteArray &contentType)
{
    TestResponse response;
    response.status = status;
    response.body = body;
    response.headers.append({"Content-Type", contentType});
    return response;
}

TestResponse TestResponse::empty(int status)
{
    TestResponse response;
    response.status = status;
    response.omitContentType = true;
    return response;
}

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 205:
        return "Reset Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 402:
        return "Payment Required";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

void Responder::respond(const TestResponse &response) const
{
    if (!m_connection || !m_connection->socket)
        return;
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    bool hasContentType = false;
    for (const auto &header : response.headers) {
        if (header.first.compare("Content-Type", Qt::CaseInsensitive) == 0)
            hasContentType = true;
        out += header.first + ": " + header.second + "\r\n";
    }
    const bool noBody = response.status == 204 || response.status == 304 || m_connection->method == "HEAD";
    if (!hasContentType && !response.omitContentType && !noBody)
        out += "Content-Type: application/json\r\n";
    if (!noBody)
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    if (!noBody)
        out += response.body;
    m_connection->socket->write(out);
    m_connection->busy = false;
    if (m_connection->readNext)
        m_connection->readNext();
}

void Responder::drop() const
{
    if (!m_connection || !m_connection->socket)
        return;
    // A graceful close without an answer: the client sees the connection end before any reply.
    m_connection->socket->disconnectFromHost();
}

bool Responder::isValid() const
{
    return m_connection && m_connection->socket;
}

TestHttpsServer::TestHttpsServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &TestHttpsServer::acceptConnection);
}

TestHttpsServer::~TestHttpsServer() = default;

QString TestHttpsServer::certificateFolder()
{
    return qEnvironmentVariable("VELMORA_TEST_CERT_DIR");
}

QString TestHttpsServer::caFile()
{
    return certificateFolder() + QStringLiteral("/ca.crt");
}

bool TestHttpsServer::trustTestCa(QString *errorMessage)
{
    return TlsTrust::addCaCertificatesFromFile(caFile(), errorMessage);
}

bool TestHttpsServer::start(QString *errorMessage)
{
    const QString folder = certificateFolder();
    QFile certificateFile(folder + QStringLiteral("/server.crt"));
    QFile keyFile(folder + QStringLiteral("/server.key"));
    if (folder.isEmpty() || !certificateFile.open(QIODevice::ReadOnly) ||
        !keyFile.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage =
                QStringLiteral("no test certificates in \"%1\" (VELMORA_TEST_CERT_DIR)").arg(folder);
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(&certificateFile, QSsl::Pem));
    configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    if (!m_server.listen(QHostAddress::LocalHost, 0)) {
        if (errorMessage)
            *errorMessage = m_server.errorString();
        return false;
    }
    return true;
}

quint16 TestHttpsServer::port() const
{
    return m_server.serverPort();
}

QString TestHttpsServer::baseUrl() const
{
    return QStringLiteral("https://%1:%2").arg(host()).arg(port());
}

void TestHttpsServer::setResponder(std::function<TestResponse(const RecordedRequest &)> answer)
{
    setHandler([answer = std::move(answer)](const RecordedRequest &request, const Responder &responder) {
        responder.respond(answer(request));
    });
}

void TestHttpsServer::acceptConnection()
{
    while (m_server.hasPendingConnections()) {
        auto *socket = qobject_cast<QSslSocket *>(m_server.nextPendingConnection());
        if (!socket)
            continue;
        auto connection = std::make_shared<Responder::Connection>();
        connection->socket = socket;
        std::weak_ptr<Responder::Connection> weak = connection;
        connection->readNext = [this, weak] {
            if (auto strong = weak.lock())
                QMetaObject::invokeMethod(
                    this, [this, strong] { readFrom(strong); }, Qt::QueuedConnection);
        };
        connect(socket, &QSslSocket::readyRead, this, [this, connection] { readFrom(connection); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // The connection lives as long as its socket.
        connect(socket, &QObject::destroyed, this, [connection] { connection->readNext = nullptr; });
    }
}

void TestHttpsServer::readFrom(const std::shared_ptr<Responder::Connection> &connection)
{
    if (!connection->socket)
        return;
    connection->buffer += connection->socket->readAll();
    if (connection->busy)
        return;
    const int headerEnd = connection->buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = connection->buffer.left(headerEnd).split('\n');
    RecordedRequest request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    const qsizetype total = headerEnd + 4 + contentLength;
    if (connection->buffer.size() < total)
        return;
    request.body = connection->buffer.mid(headerEnd + 4, contentLength);
    connection->buffer.remove(0, total);
    connection->busy = true;
    connection->method = request.method;
    m_requests.append(request);

    Responder responder;
    responder.m_connection = connection;
    emit requestReceived();
    if (m_handler)
        m_handler(request, responder);
    else
        responder.respond(TestResponse::json(404, R"({"success":false,"message":"Not found"})"));
}

int TestHttpsServer::requestsFor(const QByteArray &path) const
{
    return int(std::count_if(m_requests.cbegin(), m_requests.cend(),
                             [&path](const RecordedRequest &request) { return request.path() == path; }));
}
