// Requests per second of the demo server for authenticated calls (the language list, the course
// list, a course detail, the home feed and the open to-dos, each with a bearer token), against a
// bare Qt HttpServer with the same TLS set-up that serves the same bytes on the same paths, at 1, 8
// and 64 clients on keep-alive connections. Both servers run as processes of their own on
// 127.0.0.1; the clients run here on a few threads. The two are measured in alternating rounds of a
// fixed length; each round gives the demo server's rate over the bare server's, and a row prints the
// minimum, median and maximum of those ratios beside the median rates.
//
// Each route is measured twice. "repeated": every client asks the same thing again and again, so
// the rows measure the replies the routes keep while the tables are unchanged. "varying": each
// request asks for another page, filter or id in turn, with a number of its own as the last query
// item ("n=…", which the routes ignore), so that no reply is one the demo server kept; the bare
// server serves each of them the bytes the demo server gave for it.
//
// The same program is the bare server when started as: bench_demo_server_throughput --bare-server
// DATA_FOLDER MANIFEST, the manifest's lines "PATH?QUERY<TAB>BODY_FILE<TAB>CONTENT_TYPE".

#include "BenchFigures.h"
#include "DemoServerProcess.h"

#include "server/kit/HttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QPointer>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The routes measured, by their index in the benchmark's first argument: the repeated request
// (the course list's first page as the app asks for it; the detail of the course that holds every
// kind of learn item), and the requests the varying mode takes in turn.
struct Route {
    const char *name;
    QByteArray path;
    std::vector<QByteArray> varying;
};

std::vector<QByteArray> courseListQueries()
{
    std::vector<QByteArray> queries;
    for (const char *status : {"all", "recent", "yetToStart", "ongoing"})
        for (const char *page : {"1", "2"})
            queries.push_back(QByteArray("/api/mobile/courses?status=") + status + "&page=" + page +
                              "&pageSize=5");
    queries.push_back("/api/mobile/courses?search=safety");
    queries.push_back("/api/mobile/courses?page=3&pageSize=7");
    queries.push_back("/api/mobile/courses?filters[level][0]=1");
    return queries;
}

std::vector<QByteArray> courseDetailQueries()
{
    std::vector<QByteArray> queries;
    for (const char *id : {"101", "102", "103", "104", "107", "110"})
        queries.push_back(QByteArray("/api/mobile/courses/") + id);
    queries.push_back("/api/mobile/courses/101?primary_id=3002");
    return queries;
}

std::vector<QByteArray> feedQueries()
{
    std::vector<QByteArray> queries;
    for (const char *page : {"1", "2", "3", "4"})
        for (const char *order : {"asc", "desc"})
            queries.push_back(QByteArray("/api/mobile/users/learning-home-feed?page=") + page +
                              "&pageSize=10&order=" + order);
    return queries;
}

std::vector<QByteArray> openTodoQueries()
{
    std::vector<QByteArray> queries{"/api/mobile/todo?filters[status]=incomplete",
                                    "/api/mobile/todo?filters[status]=incomplete&search=call"};
    for (const char *kind : {"todo_learning_activity", "todo_course", "todo_snippet", "todo_event",
                             "structure_secondary_session", "structure_secondary_assignment"})
        queries.push_back(QByteArray("/api/mobile/todo?filters[status]=incomplete&filters[type][0]=") + kind);
    return queries;
}

const Route routes[] = {
    {"language list",
     "/api/mobile/languages",
     {"/api/mobile/languages", "/api/mobile/languages?lang=en", "/api/mobile/languages?lang=es"}},
    {"course list", "/api/mobile/courses", courseListQueries()},
    {"course detail", "/api/mobile/courses/101", courseDetailQueries()},
    {"home feed", "/api/mobile/users/learning-home-feed", feedQueries()},
    {"open to-dos", "/api/mobile/todo?filters[status]=incomplete", openTodoQueries()},
};
constexpr int routeCount = int(std::size(routes));
enum Mode { repeated = 0, varying = 1 };
const char *const modeNames[] = {"repeated", "varying"};
// A row holds when its median ratio is at least this.
constexpr double bound = 0.6;
constexpr int roundsPerLevel = 7;
constexpr int windowMs = 600;
constexpr int clientThreads = 4;

// A varying request's path and query without its own number: what the bare server looks it up by.
QByteArray withoutNumber(const QByteArray &target)
{
    const qsizetype at = target.lastIndexOf("n=");
    if (at <= 0 || (target.at(at - 1) != '&' && target.at(at - 1) != '?'))
        return target;
    return target.left(at - 1);
}

int runBareServer(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s --bare-server DATA_FOLDER MANIFEST\n", argv[0]);
        return 2;
    }
    QSslConfiguration tls;
    QString error;
    if (!HttpsServer::loadTls(QString::fromLocal8Bit(argv[2]), &tls, &error)) {
        std::fprintf(stderr, "bare server: %s\n", qPrintable(error));
        return 1;
    }
    QFile manifest(QString::fromLocal8Bit(argv[3]));
    if (!manifest.open(QIODevice::ReadOnly))
        return 1;
    // By path, then by query (the request's own number left out).
    auto replies =
        std::make_shared<std::map<QByteArray, std::map<QByteArray, std::pair<QByteArray, QByteArray>>>>();
    while (!manifest.atEnd()) {
        const QList<QByteArray> fields = manifest.readLine().trimmed().split('\t');
        if (fields.size() != 3)
            return 1;
        QFile bodyFile(QString::fromLocal8Bit(fields.at(1)));
        if (!bodyFile.open(QIODevice::ReadOnly))
            return 1;
        const qsizetype question = fields.at(0).indexOf('?');
        const QByteArray path = question < 0 ? fields.at(0) : fields.at(0).left(question);
        // In the form the request's address gives it back.
        const QByteArray query = question < 0 ? QByteArray()
                                              : QUrl::fromEncoded("/?" + fields.at(0).mid(question + 1))
                                                    .query(QUrl::FullyEncoded)
                                                    .toLatin1();
        (*replies)[path][query] = {bodyFile.readAll(), fields.at(2)};
    }
    QHttpServer server;
    for (const auto &[path, byQuery] : *replies) {
        const std::map<QByteArray, std::pair<QByteArray, QByteArray>> *queries = &byQuery;
        server.route(QString::fromLatin1(path), [queries](const QHttpServerRequest &request) {
            const QByteArray target = withoutNumber("?" + request.url().query(QUrl::FullyEncoded).toLatin1());
            const auto found = queries->find(target.mid(1));
            if (found == queries->end())
                return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
            return QHttpServerResponse(found->second.second, found->second.first);
        });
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

    // The request heads to send in turn, and whether each gets a number of its own.
    std::vector<QByteArray> heads;
    QByteArray tail;
    bool numbered = false;
    std::atomic<qint64> *sequence = nullptr;

    QByteArray nextRequest() const
    {
        const qint64 n = sequence->fetch_add(1, std::memory_order_relaxed);
        const QByteArray &head = heads.at(std::size_t(n) % heads.size());
        if (!numbered)
            return head + tail;
        return head + (head.contains('?') ? "&n=" : "?n=") + QByteArray::number(n) + tail;
    }

    void open(quint16 port, int clients, const QList<QSslCertificate> &ca)
    {
        for (int i = 0; i < clients; ++i) {
            auto *socket = new QSslSocket(this);
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(ca);
            socket->setSslConfiguration(tls);
            auto buffer = std::make_shared<QByteArray>();
            auto answered = std::make_shared<bool>(false);
            connect(socket, &QSslSocket::encrypted, socket, [this, socket] { socket->write(nextRequest()); });
            connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer, answered] {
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
                    socket->write(nextRequest());
                }
            });
            connect(socket, &QSslSocket::errorOccurred, socket,
                    [this](QAbstractSocket::SocketError) { failures->fetch_add(1); });
            socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port, QStringLiteral("localhost"));
        }
    }
};

// Requests per second of one server at one number of clients, over one window.
// What the clients send: the request lines' start ("GET PATH?QUERY") in turn, numbered or not, and
// the rest of each request.
struct Asking {
    std::vector<QByteArray> heads;
    QByteArray tail;
    bool numbered = false;
};

double measure(quint16 port, int clients, const Asking &asking, const QList<QSslCertificate> &ca, bool *ok)
{
    std::atomic<qint64> sequence{0};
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
        group->heads = asking.heads;
        group->tail = asking.tail;
        group->numbered = asking.numbered;
        group->sequence = &sequence;
        group->moveToThread(thread.get());
        QObject::connect(thread.get(), &QThread::finished, group, &QObject::deleteLater);
        thread->start();
        const int share = clients / threads + (t < clients % threads ? 1 : 0);
        QMetaObject::invokeMethod(group, [group, port, share, ca] { group->open(port, share, ca); });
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
    // By route and mode.
    std::map<std::pair<int, int>, Asking> demoAsking;
    std::map<std::pair<int, int>, Asking> bareAsking;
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
// By route, mode and number of clients.
std::map<std::tuple<int, int, int>, Figures> results;

void BM_Throughput(benchmark::State &state)
{
    const int route = int(state.range(0));
    const int mode = int(state.range(1));
    const int clients = int(state.range(2));
    const Asking &demoRequest = servers->demoAsking.at({route, mode});
    const Asking &bareRequest = servers->bareAsking.at({route, mode});
    state.SetLabel(std::string(routes[route].name) + ", " + modeNames[mode]);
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
        results[{route, mode, clients}] = figures;
        state.SetIterationTime(1.0 / figures.demo);
        state.counters["demo_rps"] = figures.demo;
        state.counters["bare_rps"] = figures.bare;
        state.counters["ratio"] = figures.medianRatio;
    }
}
BENCHMARK(BM_Throughput)
    ->ArgsProduct({benchmark::CreateDenseRange(0, routeCount - 1, 1), {repeated, varying}, {1, 8, 64}})
    ->Iterations(1)
    ->UseManualTime();

// A request's start and the rest of it.
QByteArray requestHead(const QByteArray &target)
{
    return "GET " + target;
}

QByteArray requestTail(quint16 port, const QByteArray &token)
{
    return " HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port) +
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
    // The bare server serves each request's reply as the demo server gave it.
    QTemporaryDir scratch;
    QFile manifest(scratch.filePath(QStringLiteral("manifest")));
    if (!manifest.open(QIODevice::WriteOnly))
        return 1;
    int files = 0;
    const auto keep = [&](const Route &route, const QByteArray &target) {
        const DemoServerProcess::Reply reply =
            demo.send("GET", QString::fromLatin1(target), QByteArray(),
                      {{"Authorization", "Bearer " + token.toLatin1()}, {"Accept", "application/json"}});
        if (reply.status != 200 || reply.body.isEmpty()) {
            std::fprintf(stderr, "bench_demo_server_throughput: the demo server gave no %s for %s\n",
                         route.name, target.constData());
            return false;
        }
        QFile bodyFile(scratch.filePath(QStringLiteral("body-%1").arg(files++)));
        if (!bodyFile.open(QIODevice::WriteOnly) || bodyFile.write(reply.body) != reply.body.size())
            return false;
        manifest.write(target + '\t' + bodyFile.fileName().toLocal8Bit() + '\t' +
                       reply.header("Content-Type") + '\n');
        return true;
    };
    for (const Route &route : routes) {
        if (!keep(route, route.path))
            return 1;
        for (const QByteArray &target : route.varying)
            if (target != route.path && !keep(route, target))
                return 1;
        std::printf("%s: %zu requests in turn\n", route.name, route.varying.size());
    }
    manifest.close();
    const QStringList bareArguments{QStringLiteral("--bare-server"), demo.dataFolder(), manifest.fileName()};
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
    for (int route = 0; route < routeCount; ++route) {
        for (const int mode : {repeated, varying}) {
            Asking asking;
            if (mode == repeated) {
                asking.heads = {requestHead(routes[route].path)};
            } else {
                for (const QByteArray &target : routes[route].varying)
                    asking.heads.push_back(requestHead(target));
                asking.numbered = true;
            }
            Asking bare = asking;
            asking.tail = requestTail(demo.port(), token.toLatin1());
            bare.tail = requestTail(barePort, token.toLatin1());
            running.demoAsking[{route, mode}] = asking;
            running.bareAsking[{route, mode}] = bare;
        }
    }
    running.ca = QSslCertificate::fromPath(demo.caFile());
    servers = &running;
    std::fflush(stdout);

    benchmark::RunSpecifiedBenchmarks();
    bool held = true;
    for (const auto &[key, figures] : results) {
        const auto &[route, mode, clients] = key;
        std::printf("%s, %s, %d clients: demo server %.0f requests/s, bare Qt HttpServer %.0f requests/s,"
                    " rate ratio min %.3f median %.3f max %.3f\n",
                    routes[route].name, modeNames[mode], clients, figures.demo, figures.bare,
                    figures.minRatio, figures.medianRatio, figures.maxRatio);
        // The verdict on the time a request takes over the bare server's (the rates' ratio turned
        // over): at most 1/0.6, as the rate is at least 0.6 of the bare server's.
        const QByteArray what = QByteArray(routes[route].name) + ", " + modeNames[mode] + ", " +
                                QByteArray::number(clients) +
                                " clients, time per request over the bare server's";
        held = bench::verdict(what.constData(), figures.medianRatio > 0 ? 1.0 / figures.medianRatio : 0,
                              1.0 / bound) &&
               held;
    }
    std::printf("bench_demo_server_throughput: %s\n",
                held ? "every row holds its bound" : "a row MISSED its bound");
    std::fflush(stdout);
    benchmark::Shutdown();
    bareServer.kill();
    bareServer.waitForFinished(5000);
    return held ? 0 : 1;
}
