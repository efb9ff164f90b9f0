#include "TestHttpsServer.h"

#include "kit/TlsTrust.h"

#include <QSslConfiguration>

#include <algorithm>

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

void Responder::respond(const TestResponse &response) const
{
    HttpResponse reply;
    reply.status = response.status;
    reply.headers = response.headers;
    reply.body = response.body;
    const bool hasContentType =
        std::any_of(reply.headers.cbegin(), reply.headers.cend(), [](const auto &field) {
            return field.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
        });
    const bool noBody = response.status == 204 || response.status == 304 || m_head;
    if (!hasContentType && !response.omitContentType && !noBody)
        reply.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    m_responder.respond(reply);
}

void Responder::drop() const
{
    m_responder.drop();
}

bool Responder::isValid() const
{
    return m_responder.isValid();
}

TestHttpsServer::TestHttpsServer(QObject *parent) : QObject(parent)
{
    m_server.setHandler(
        [this](const HttpRequest &request, const HttpResponder &responder) { handle(request, responder); });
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

bool TestHttpsServer::start(QString *errorMessage, Addresses addresses)
{
    QSslConfiguration tls;
    if (!HttpsServer::loadTls(certificateFolder(), &tls, nullptr)) {
        if (errorMessage) {
            *errorMessage = QStringLiteral("no test certificates in \"%1\" (VELMORA_TEST_CERT_DIR)")
                                .arg(certificateFolder());
        }
        return false;
    }
    if (addresses == Addresses::ipv4AndIPv6)
        return m_server.listenOnLoopback(tls, 0, errorMessage) != 0;
    return m_server.listen(tls, QHostAddress::LocalHost, 0, errorMessage) != 0;
}

quint16 TestHttpsServer::port() const
{
    return m_server.port();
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

void TestHttpsServer::handle(const HttpRequest &request, const HttpResponder &httpResponder)
{
    m_requests.append(request);
    Responder responder;
    responder.m_responder = httpResponder;
    responder.m_head = request.method == "HEAD";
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
