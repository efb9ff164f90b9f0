// Requests per second of the demo server for authenticated calls (the language list, the course list
// and a course detail, each with a bearer token), against a bare Qt HttpServer with the same TLS
// set-up that serves the same bytes on the same paths, at 1, 8 and 64 clients on keep-alive
// connections. Both servers run as processes of their own on 127.0.0.1; the clients run here on a few
// threads. The two are measured in alternating rounds of a fixed length; each round gives the demo
// server's rate over the bare server's, and a row prints the minimum, median and maximum of those
// ratios beside the median rates. Each client repeats one request, so the course rows measure the
// replies the course routes keep while the tables are unchanged.
//
// The same program is the bare server when started as: bench_demo_server_throughput --bare-server
// DATA_FOLDER PATH BODY_FILE CONTENT_TYPE [PATH BODY_FILE CONTENT_TYPE …]

#include "BenchFigures.h"
#include "DemoServerProcess.h"

#include "server/kit/HttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QPointer>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The routes measured, by their index in the benchmark's first argument. The course list is its
// first page as the app asks for it; the detail is the course that holds every kind of learn item.
struct Route {
    const char *name;
    QByteArray path;
};
const Route routes[] = {{"language list", "/api/mobile/languages"},
                        {"course list", "/api/mobile/courses"},
                        {"course detail", "/api/mobile/courses/101"}};
constexpr int routeCount = int(std::size(routes));
// A row holds when its median ratio is at least this.
constexpr double bound = 0.6;
constexpr int roundsPerLevel = 7;
constexpr int windowMs = 600;
constexpr int clientThreads = 4;

int runBareServer(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 6 || (argc - 3) % 3 != 0) {
        std::fprintf(stderr, "usage: %s --bare-server DATA_FOLDER PATH BODY_FILE CONTENT_TYPE [...]\n",
                     argv[0]);
        return 2;
    }
    QSslConfiguration tls;
    QString error;
    if (!HttpsServer::loadTls(QString::fromLocal8Bit(argv[2]), &tls, &error)) {
        std::fprintf(stderr, "bare server: %s\n", qPrintable(error));
        return 1;
    }
    QHttpServer server;
    for (int i = 3; i + 2 < argc; i += 3) {
        QFile bodyFile(QString::fromLocal8Bit(argv[i + 1]));
        if (!bodyFile.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray body = bodyFile.readAll();
        const QByteArray contentType = argv[i + 2];
        server.route(QString::fromLatin1(argv[i]),
                     [body, contentType] { return QHttpServerResponse(contentType, body); });
    }
    server.sslSetup(tls);
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    if (port == 0)
        return 1;
    std::printf("listening %u\n", unsigned(port));
    std::fflush(stdout);
    return application.exec();
}

// Keep-alive clients on one thread: each sends the request, reads the whole reply, and sends it again.
class ClientGroup : public QObject {
public:
    std::atomic<qint64> *counter = nullptr;
    std::atomic<bool> *counting = nullptr;
    std::atomic<int> *failures = nullptr;
    std::atomic<int> *ready = nullptr;

    void open(quint16 port, int clients, const QByteArray &request, const QList<QSslCertificate> &ca)
    {
        for (int i = 0; i < clients; ++i) {
            auto *socket = new QSslSocket(this);
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(ca);
            socket->setSslConfiguration(tls);
            auto buffer = std::make_shared<QByteArray>();
            auto answered = std::make_shared<bool>(false);
            connect(socket, &QSslSocket::encrypted, socket, [socket, request] { socket->write(request); });
            connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer, answered, request] {
                buffer->append(socket->readAll());
                while (true) {
                    const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
                    if (headerEnd < 0)
                        return;
                    const QByteArray head = buffer->left(headerEnd).toLower();
                    const qsizetype field = head.indexOf("\r\ncontent-length:");
                    if (field < 0) {
                        failures->fetch_add(1);
                        socket->abort();
                        return;
                    }
                    const qsizetype lineEnd = head.indexOf("\r\n", field + 2);
                    const qsizetype length =
                        head.mid(field + 17, lineEnd < 0 ? -1 : lineEnd - field - 17).trimmed().toLongLong();
                    if (buffer->size() < headerEnd + 4 + length)
                        return;
                    if (!head.startsWith("http/1.1 200"))
                        failures->fetch_add(1);
                    buffer->remove(0, headerEnd + 4 + length);
                    if (!*answered) {
                        *answered = true;
                        ready->fetch_add(1);
                    }
                    if (counting->load(std::memory_order_relaxed))
                        counter->fetch_add(1, std::memory_order_relaxed);
                    socket->write(request);
                }
            });
            connect(socket, &QSslSocket::errorOccurred, socket,
                    [this](QAbstractSocket::SocketError) { failures->fetch_add(1); });
            socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port, QStringLiteral("localhost"));
        }
    }
};

// Requests per second of one server at one number of clients, over one window.
double measure(quint16 port, int clients, const QByteArray &request, const QList<QSslCertificate> &ca,
               bool *ok)
{
    std::atomic<qint64> counter{0};
    std::atomic<bool> counting{false};
    std::atomic<int> failures{0};
    std::atomic<int> ready{0};
    const int threads = std::min(clients, clientThreads);
    std::vector<std::unique_ptr<QThread>> workers;
    std::vector<ClientGroup *> groups;
    for (int t = 0; t < threads; ++t) {
        auto thread = std::make_unique<QThread>();
        auto *group = new ClientGroup;
        group->counter = &counter;
        group->counting = &counting;
        group->failures = &failures;
        group->ready = &ready;
        group->moveToThread(thread.get());
        QObject::connect(thread.get(), &QThread::finished, group, &QObject::deleteLater);
        thread->start();
        const int share = clients / threads + (t < clients % threads ? 1 : 0);
        QMetaObject::invokeMethod(
            group, [group, port, share, request, ca] { group->open(port, share, request, ca); });
        groups.push_back(group);
        workers.push_back(std::move(thread));
    }
    // Every client has its connection and a first answer before the window opens.
    QElapsedTimer waiting;
    waiting.start();
    while (ready.load() < clients && failures.load() == 0 && waiting.elapsed() < 20000)
        QThread::msleep(2);
    double rate = 0;
    if (ready.load() == clients && failures.load() == 0) {
        counting.store(true);
        QElapsedTimer window;
        window.start();
        QThread::msleep(windowMs);
        counting.store(false);
        rate = double(counter.load()) * 1e9 / double(window.nsecsElapsed());
    }
    *ok = rate > 0 && failures.load() == 0;
    for (auto &thread : workers) {
        thread->quit();
        thread->wait();
    }
    return rate;
}

struct Servers {
    quint16 demoPort = 0;
    quint16 barePort = 0;
    // By route.
    std::vector<QByteArray> demoRequests;
    std::vector<QByteArray> bareRequests;
    QList<QSslCertificate> ca;
};
Servers *servers = nullptr;

struct Figures {
    double demo = 0;
    double bare = 0;
    // Of the rounds' own ratios.
    double minRatio = 0;
    double medianRatio = 0;
    double maxRatio = 0;
};
// By route and number of clients.
std::map<std::pair<int, int>, Figures> results;

void BM_Throughput(benchmark::State &state)
{
    const int route = int(state.range(0));
    const int clients = int(state.range(1));
    const QByteArray &demoRequest = servers->demoRequests.at(route);
    const QByteArray &bareRequest = servers->bareRequests.at(route);
    state.SetLabel(routes[route].name);
    for (auto _ : state) {
        std::vector<double> demo;
        std::vector<double> bare;
        std::vector<double> ratios;
        for (int round = 0; round < roundsPerLevel; ++round) {
            bool demoOk = false;
            bool bareOk = false;
            const bool demoFirst = round % 2 == 0;
            double first = demoFirst ? measure(servers->demoPort, clients, demoRequest, servers->ca, &demoOk)
                                     : measure(servers->barePort, clients, bareRequest, servers->ca, &bareOk);
            double second = demoFirst
                                ? measure(servers->barePort, clients, bareRequest, servers->ca, &bareOk)
                                : measure(servers->demoPort, clients, demoRequest, servers->ca, &demoOk);
            if (!demoOk || !bareOk) {
                state.SkipWithError("a server did not answer every request with 200");
                return;
            }
            demo.push_back(demoFirst ? first : second);
            bare.push_back(demoFirst ? second : first);
            ratios.push_back(demo.back() / bare.back());
        }
        const auto [low, high] = std::minmax_element(ratios.cbegin(), ratios.cend());
        Figures figures{bench::median(demo), bench::median(bare), *low, bench::median(ratios), *high};
        results[{route, clients}] = figures;
        state.SetIterationTime(1.0 / figures.demo);
        state.counters["demo_rps"] = figures.demo;
        state.counters["bare_rps"] = figures.bare;
        state.counters["ratio"] = figures.medianRatio;
    }
}
BENCHMARK(BM_Throughput)
    ->ArgsProduct({benchmark::CreateDenseRange(0, routeCount - 1, 1), {1, 8, 64}})
    ->Iterations(1)
    ->UseManualTime();

QByteArray requestText(const QByteArray &path, quint16 port, const QByteArray &token)
{
    return "GET " + path + " HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port) +
           "\r\nAccept: application/json\r\nAuthorization: Bearer " + token + "\r\n\r\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare-server") == 0)
        return runBareServer(argc, argv);

    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    DemoServerProcess demo;
    DemoServerProcess::Options options;
    // No access line per request: the bare server writes none either.
    options.extraArguments = {QStringLiteral("--quiet")};
    QString error;
    if (!demo.start(options, &error)) {
        std::fprintf(stderr, "bench_demo_server_throughput: no demo server: %s\n", qPrintable(error));
        return 1;
    }
    const QString token = demo.signIn();
    if (token.isEmpty()) {
        std::fprintf(stderr, "bench_demo_server_throughput: no sign-in on the demo server\n");
        return 1;
    }
    // The bare server serves each route's reply as the demo server gave it.
    QTemporaryDir scratch;
    QStringList bareArguments{QStringLiteral("--bare-server"), demo.dataFolder()};
    for (int i = 0; i < routeCount; ++i) {
        const DemoServerProcess::Reply reply =
            demo.send("GET", QString::fromLatin1(routes[i].path), QByteArray(),
                      {{"Authorization", "Bearer " + token.toLatin1()}, {"Accept", "application/json"}});
        if (reply.status != 200 || reply.body.isEmpty()) {
            std::fprintf(stderr, "bench_demo_server_throughput: the demo server gave no %s\n",
                         routes[i].name);
            return 1;
        }
        QFile bodyFile(scratch.filePath(QStringLiteral("body-%1").arg(i)));
        if (!bodyFile.open(QIODevice::WriteOnly) || bodyFile.write(reply.body) != reply.body.size())
            return 1;
        bodyFile.close();
        bareArguments << QString::fromLatin1(routes[i].path) << bodyFile.fileName()
                      << QString::fromLatin1(reply.header("Content-Type"));
        std::printf("%s: %lld bytes of %s\n", routes[i].name, static_cast<long long>(reply.body.size()),
                    reply.header("Content-Type").constData());
    }
    QProcess bareServer;
    bareServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bareServer.start(QCoreApplication::applicationFilePath(), bareArguments);
    quint16 barePort = 0;
    QElapsedTimer waiting;
    waiting.start();
    QByteArray announced;
    while (barePort == 0 && waiting.elapsed() < 10000 && bareServer.state() != QProcess::NotRunning) {
        bareServer.waitForReadyRead(100);
        announced += bareServer.readAllStandardOutput();
        if (announced.startsWith("listening ") && announced.contains('\n'))
            barePort = quint16(announced.mid(10).trimmed().toUInt());
    }
    if (barePort == 0) {
        std::fprintf(stderr, "bench_demo_server_throughput: the bare server did not start\n");
        return 1;
    }

    Servers running;
    running.demoPort = demo.port();
    running.barePort = barePort;
    for (const Route &route : routes) {
        running.demoRequests.push_back(requestText(route.path, demo.port(), token.toLatin1()));
        running.bareRequests.push_back(requestText(route.path, barePort, token.toLatin1()));
    }
    running.ca = QSslCertificate::fromPath(demo.caFile());
    servers = &running;
    std::fflush(stdout);

    benchmark::RunSpecifiedBenchmarks();
    for (const auto &[key, figures] : results)
        std::printf("%s, %d clients: demo server %.0f requests/s, bare Qt HttpServer %.0f requests/s,"
                    " ratio min %.3f median %.3f max %.3f (bound %.1f: %s)\n",
                    routes[key.first].name, key.second, figures.demo, figures.bare, figures.minRatio,
                    figures.medianRatio, figures.maxRatio, bound,
                    figures.medianRatio >= bound ? "holds" : "MISSED");
    std::fflush(stdout);
    benchmark::Shutdown();
    bareServer.kill();
    bareServer.waitForFinished(5000);
    return 0;
}
