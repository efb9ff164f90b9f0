#include "DemoServerProcess.h"

#include "kit/TlsTrust.h"
#include "state/AppState.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

#include <csignal>
#include <sys/prctl.h>

DemoFault DemoFault::delay(const QString &route, int milliseconds)
{
    DemoFault fault;
    fault.route = route;
    fault.delayMs = milliseconds;
    return fault;
}

DemoFault DemoFault::forcedStatus(const QString &route, int status)
{
    DemoFault fault;
    fault.route = route;
    fault.status = status;
    return fault;
}

DemoFault DemoFault::brokenBody(const QString &route, const QString &kind)
{
    DemoFault fault;
    fault.route = route;
    fault.body = kind;
    return fault;
}

DemoFault DemoFault::droppedConnection(const QString &route)
{
    DemoFault fault;
    fault.route = route;
    fault.drop = true;
    return fault;
}

DemoFault DemoFault::expiredToken(const QString &route)
{
    DemoFault fault;
    fault.route = route;
    fault.expireToken = true;
    return fault;
}

DemoFault DemoFault::holdUntilCount(const QString &route, int requests)
{
    DemoFault fault;
    fault.route = route;
    fault.holdCount = requests;
    return fault;
}

DemoFault DemoFault::holdUntilQuiet(const QString &route, int milliseconds)
{
    DemoFault fault;
    fault.route = route;
    fault.holdQuietMs = milliseconds;
    return fault;
}

QJsonObject DemoFault::toJson() const
{
    QJsonObject object{{QStringLiteral("route"), route},
                       {QStringLiteral("delay_ms"), delayMs},
                       {QStringLiteral("body"), body},
                       {QStringLiteral("drop"), drop},
                       {QStringLiteral("expire_token"), expireToken},
                       {QStringLiteral("hold_count"), holdCount},
                       {QStringLiteral("hold_quiet_ms"), holdQuietMs},
                       {QStringLiteral("times"), times}};
    if (status)
        object.insert(QStringLiteral("status"), *status);
    if (!query.isEmpty())
        object.insert(QStringLiteral("query"), query);
    if (body == QLatin1String("custom")) {
        object.insert(QStringLiteral("custom_body"), QString::fromUtf8(customBody));
        object.insert(QStringLiteral("content_type"), QString::fromUtf8(contentType));
    }
    return object;
}

QString LoggedRequest::header(const QString &name) const
{
    for (const auto &field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    }
    return QString();
}

bool LoggedRequest::hasHeader(const QString &name) const
{
    for (const auto &field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QJsonObject DemoServerProcess::Reply::json() const
{
    return QJsonDocument::fromJson(body).object();
}

DemoServerProcess::DemoServerProcess(QObject *parent) : QObject(parent) {}

DemoServerProcess::~DemoServerProcess()
{
    stop();
}

QString DemoServerProcess::program()
{
    const QString fromEnvironment = qEnvironmentVariable("VELMORA_DEMO_SERVER");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStringLiteral(VELMORA_DEMO_SERVER_BINARY);
}

bool DemoServerProcess::start(QString *error)
{
    return start(Options(), error);
}

bool DemoServerProcess::start(const Options &options, QString *error)
{
    stop();
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        if (error)
            *error = QStringLiteral("cannot make a data folder: %1").arg(m_folder->errorString());
        return false;
    }
    // The fixture's certificates spare the server from making keys on every start.
    const QString fixture = qEnvironmentVariable("VELMORA_TEST_CERT_DIR");
    if (!fixture.isEmpty()) {
        for (const char *name : {"ca.crt", "server.crt", "server.key"})
            QFile::copy(QDir(fixture).filePath(QLatin1String(name)), m_folder->filePath(QLatin1String(name)));
    }
    m_options = options;
    return launch(0, error);
}

bool DemoServerProcess::restart(QString *error)
{
    if (!m_folder || m_lastPort == 0) {
        if (error)
            *error = QStringLiteral("the demo server was never started");
        return false;
    }
    stop();
    return launch(m_lastPort, error);
}

bool DemoServerProcess::launch(quint16 port, QString *error)
{
    const Options &options = m_options;
    QStringList arguments{QStringLiteral("--port"),
                          QString::number(port),
                          QStringLiteral("--data"),
                          m_folder->path(),
                          QStringLiteral("--token-lifetime-ms"),
                          QString::number(options.tokenLifetimeMs)};
    if (options.tokenGraceMs)
        arguments += {QStringLiteral("--token-grace-ms"), QString::number(*options.tokenGraceMs)};
    if (options.testControl)
        arguments.append(QStringLiteral("--test-control"));
    if (options.otherCaListener)
        arguments.append(QStringLiteral("--other-ca-listener"));
    arguments += options.extraArguments;
    // The server's access log goes to the test's own output, shown when a test fails.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes takes its server with it: left behind, the server would hold the test's output
    // open, and CTest would wait for it until the test's time-out.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(program(), arguments);
    if (!m_process.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("cannot start %1: %2").arg(program(), m_process.errorString());
        return false;
    }

    static const QRegularExpression listening(QStringLiteral("listening on https://localhost:(\\d+)"));
    static const QRegularExpression otherListener(
        QStringLiteral("other-authority listener on https://localhost:(\\d+)"));
    static const QRegularExpression mediaHost(QStringLiteral("media host on https://localhost:(\\d+)"));
    QByteArray output;
    QDeadlineTimer deadline(options.startDeadlineMs);
    while (!deadline.hasExpired()) {
        if (m_process.canReadLine() ||
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            output += m_process.readAll();
            const QString text = QString::fromUtf8(output);
            const QRegularExpressionMatch match = listening.match(text);
            const QRegularExpressionMatch other = otherListener.match(text);
            const QRegularExpressionMatch media = mediaHost.match(text);
            if (match.hasMatch() && media.hasMatch() && (!options.otherCaListener || other.hasMatch())) {
                m_mediaHostPort = quint16(media.captured(1).toUInt());
                m_port = quint16(match.captured(1).toUInt());
                m_lastPort = m_port;
                m_otherCaPort = other.hasMatch() ? quint16(other.captured(1).toUInt()) : 0;
                return true;
            }
        }
        if (m_process.state() != QProcess::Running)
            break;
    }
    if (error)
        *error = QStringLiteral("the demo server did not start: %1").arg(QString::fromUtf8(output));
    stop();
    return false;
}

void DemoServerProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    m_port = 0;
    m_otherCaPort = 0;
    m_mediaHostPort = 0;
}

bool DemoServerProcess::isRunning() const
{
    return m_process.state() == QProcess::Running && m_port != 0;
}

QString DemoServerProcess::baseUrl() const
{
    return QStringLiteral("https://%1:%2").arg(host()).arg(m_port);
}

QString DemoServerProcess::mediaHostUrl() const
{
    return QStringLiteral("https://%1:%2").arg(host()).arg(m_mediaHostPort);
}

QString DemoServerProcess::announcedOrigin() const
{
    return QStringLiteral("https://localhost:%1").arg(m_port);
}

QString DemoServerProcess::dataFolder() const
{
    return m_folder ? m_folder->path() : QString();
}

QString DemoServerProcess::caFile() const
{
    return QDir(dataFolder()).filePath(QStringLiteral("ca.crt"));
}

bool DemoServerProcess::useForApp(QString *error) const
{
    if (!TlsTrust::addCaCertificatesFromFile(caFile(), error))
        return false;
    AppState::shared().setBaseURL(host());
    AppState::shared().setApiPort(int(m_port));
    AppState::shared().setIsBrantholmStandalone(true);
    return true;
}

QByteArray DemoServerProcess::Reply::header(const QByteArray &name) const
{
    for (const auto &field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    }
    return QByteArray();
}

DemoServerProcess::Reply DemoServerProcess::send(const QByteArray &method, const QString &path,
                                                 const QByteArray &body,
                                                 const QList<QPair<QByteArray, QByteArray>> &headers,
                                                 int timeoutMs)
{
    Reply result;
    QNetworkRequest request(QUrl(baseUrl() + path));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(caFile()));
    request.setSslConfiguration(tls);
    for (const auto &field : headers)
        request.setRawHeader(field.first, field.second);
    if (!body.isEmpty() && !request.hasRawHeader("Content-Type"))
        request.setRawHeader("Content-Type", "application/json");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A custom HEAD would wait for the body its Content-Length announces.
    QNetworkReply *reply =
        method == "HEAD" ? m_network.head(request) : m_network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        result.errorString = QStringLiteral("no answer in %1 ms").arg(timeoutMs);
    } else {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.headers = reply->rawHeaderPairs();
        if (reply->error() != QNetworkReply::NoError && result.status == 0)
            result.errorString = reply->errorString();
    }
    reply->deleteLater();
    return result;
}

namespace {

bool succeeded(const DemoServerProcess::Reply &reply, QString *error)
{
    if (reply.status == 200 && reply.json().value(QLatin1String("success")).toBool())
        return true;
    if (error)
        *error = reply.errorString.isEmpty()
                     ? QStringLiteral("%1: %2").arg(reply.status).arg(QString::fromUtf8(reply.body))
                     : reply.errorString;
    return false;
}

} // namespace

std::optional<int> DemoServerProcess::addFault(const DemoFault &fault, QString *error)
{
    const Reply reply = send("POST", QStringLiteral("/__test/faults"),
                             QJsonDocument(fault.toJson()).toJson(QJsonDocument::Compact));
    if (!succeeded(reply, error))
        return std::nullopt;
    return reply.json().value(QLatin1String("result")).toObject().value(QLatin1String("id")).toInt();
}

bool DemoServerProcess::clearFaults(QString *error)
{
    return succeeded(send("DELETE", QStringLiteral("/__test/faults")), error);
}

bool DemoServerProcess::setAppInfoAnswer(const QString &answer, QString *error)
{
    const QJsonObject body{{QStringLiteral("answer"), answer}};
    return succeeded(send("POST", QStringLiteral("/__test/app-info"), QJsonDocument(body).toJson()), error);
}

int DemoServerProcess::heldReplies()
{
    const Reply reply = send("GET", QStringLiteral("/__test/held"));
    return succeeded(reply, nullptr) ? reply.json().value(QLatin1String("result")).toInt() : -1;
}

QByteArray DemoServerProcess::requestLogText()
{
    return send("GET", QStringLiteral("/__test/requests")).body;
}

QList<LoggedRequest> DemoServerProcess::requests(QString *error)
{
    QList<LoggedRequest> list;
    const Reply reply = send("GET", QStringLiteral("/__test/requests"));
    if (!succeeded(reply, error))
        return list;
    for (const QJsonValue &value : reply.json().value(QLatin1String("result")).toArray()) {
        const QJsonObject entry = value.toObject();
        LoggedRequest request;
        request.sequence = entry.value(QLatin1String("sequence")).toInteger();
        request.method = entry.value(QLatin1String("method")).toString();
        request.path = entry.value(QLatin1String("path")).toString();
        request.query = entry.value(QLatin1String("query")).toString();
        request.body = entry.value(QLatin1String("body")).toString();
        request.route = entry.value(QLatin1String("route")).toString();
        for (const QJsonValue &header : entry.value(QLatin1String("headers")).toArray())
            request.headers.append({header.toObject().value(QLatin1String("name")).toString(),
                                    header.toObject().value(QLatin1String("value")).toString()});
        list.append(request);
    }
    return list;
}

QList<LoggedRequest> DemoServerProcess::requestsTo(const QString &route)
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : requests())
        if (request.route == route)
            found.append(request);
    return found;
}

bool DemoServerProcess::clearRequests(QString *error)
{
    return succeeded(send("DELETE", QStringLiteral("/__test/requests")), error);
}

std::optional<DemoServerProcess::Usage> DemoServerProcess::usage(QString *error)
{
    const Reply reply = send("GET", QStringLiteral("/__test/usage"));
    if (!succeeded(reply, error))
        return std::nullopt;
    const QJsonObject result = reply.json().value(QLatin1String("result")).toObject();
    Usage usage;
    usage.maxBodyBytes = result.value(QLatin1String("max_body_bytes")).toInteger();
    usage.peakBodyBytes = result.value(QLatin1String("peak_body_bytes")).toInteger();
    usage.requestLogBytes = result.value(QLatin1String("request_log_bytes")).toInteger();
    usage.requestLogLimit = result.value(QLatin1String("request_log_limit")).toInteger();
    return usage;
}

int DemoServerProcess::expireTokens(const QString &email)
{
    QJsonObject body;
    if (!email.isEmpty())
        body.insert(QStringLiteral("email"), email);
    const Reply reply = send("POST", QStringLiteral("/__test/expire-tokens"),
                             QJsonDocument(body).toJson(QJsonDocument::Compact));
    if (!succeeded(reply, nullptr))
        return -1;
    return reply.json().value(QLatin1String("result")).toObject().value(QLatin1String("expired")).toInt();
}

bool DemoServerProcess::reset(QString *error)
{
    return succeeded(send("POST", QStringLiteral("/__test/reset")), error);
}

bool DemoServerProcess::repeatRows(const QString &route, int rows, QString *error)
{
    const QJsonObject body{{QStringLiteral("route"), route}, {QStringLiteral("rows"), rows}};
    return succeeded(send("POST", QStringLiteral("/__test/repeat-rows"),
                          QJsonDocument(body).toJson(QJsonDocument::Compact)),
                     error);
}

bool DemoServerProcess::clearRepeatRows(QString *error)
{
    return succeeded(send("DELETE", QStringLiteral("/__test/repeat-rows")), error);
}

QString DemoServerProcess::loginCode(const QString &email)
{
    const Reply reply = send("GET", QStringLiteral("/__test/login-code?email=%1")
                                        .arg(QString::fromLatin1(QUrl::toPercentEncoding(email))));
    if (!succeeded(reply, nullptr))
        return QString();
    return reply.json().value(QLatin1String("result")).toObject().value(QLatin1String("code")).toString();
}

QHash<QString, QString> DemoServerProcess::signInLearners(const QStringList &names)
{
    static const QHash<QString, QString> emails{
        {QStringLiteral("ana"), QStringLiteral("ana.lindqvist@fjordline.example")},
        {QStringLiteral("ravi"), QStringLiteral("ravi.menon@fjordline.example")},
        {QStringLiteral("lucia"), QStringLiteral("lucia.ortega@fjordline.example")},
        {QStringLiteral("jonas"), QStringLiteral("jonas.berg@fjordline.example")},
    };
    QHash<QString, QString> tokens;
    for (const QString &name : names) {
        const QString token = signIn(emails.value(name));
        if (!token.isEmpty())
            tokens.insert(name, token);
    }
    return tokens;
}

QString DemoServerProcess::signIn(const QString &email, const QString &password)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("email"), QString::fromLatin1(QUrl::toPercentEncoding(email)));
    form.addQueryItem(QStringLiteral("password"), QString::fromLatin1(QUrl::toPercentEncoding(password)));
    form.addQueryItem(QStringLiteral("device_token"), QString());
    form.addQueryItem(QStringLiteral("device_platform"), QStringLiteral("ios"));
    const Reply reply =
        send("POST", QStringLiteral("/api/mobile/login"), form.toString(QUrl::FullyEncoded).toUtf8(),
             {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}});
    return reply.json().value(QLatin1String("result")).toObject().value(QLatin1String("token")).toString();
}
