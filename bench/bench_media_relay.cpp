// A 200 MB source on the demo server's API host (behind the token), streamed through the media relay
// to a player on loopback, against a floor run side by side: the same file downloaded directly, with
// the token set by hand. Both clients read on a thread of their own and throw the bytes away, as a
// player's pipeline does; the main thread only keeps a 1 ms timer, whose longest gap is the longest
// stall of its event loop while the stream runs. Prints each round, the throughputs and their ratio
// (relay over direct), the peak memory growth of the process while the relay streams, which must stay
// under 32 MB, the longest stall, and the CPU time the main thread spent meanwhile (on a loaded
// machine a stall may be the scheduler's, not work of the main thread). Exits 1 when the memory growth
// is over the limit.

#include "BenchFigures.h"
#include "DemoAppFixture.h"

#include "api/ApiEndpoint.h"
#include "kit/Console.h"
#include "media/MediaRelay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int megabytes = 200;
constexpr qint64 totalBytes = qint64(megabytes) * 1024 * 1024;
constexpr int rounds = 3;
constexpr qint64 allowedGrowth = 32LL * 1024 * 1024;

struct Run {
    double milliseconds = 0;
    qint64 received = 0;
    qint64 longestStallMs = 0;
    double mainThreadCpuMs = 0;
};

// CPU time of the calling thread, in milliseconds.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Reads the address on a thread of its own, dropping the bytes; the main thread watches its own
// event loop meanwhile.
Run download(const QUrl &url, const QByteArray &authorization)
{
    std::atomic<bool> done{false};
    std::atomic<qint64> received{0};
    QThread reader;
    QNetworkAccessManager *network = nullptr;
    QObject::connect(&reader, &QThread::started, [&] {
        network = new QNetworkAccessManager;
        QNetworkRequest request(url);
        if (!authorization.isEmpty())
            request.setRawHeader("Authorization", authorization);
        QNetworkReply *reply = network->get(request);
        reply->setReadBufferSize(256 * 1024);
        QObject::connect(reply, &QNetworkReply::readyRead,
                         [&, reply] { received += reply->readAll().size(); });
        QObject::connect(reply, &QNetworkReply::finished, [&, reply] {
            received += reply->readAll().size();
            done = true;
        });
    });
    QObject::connect(&reader, &QThread::finished, [&] { delete network; });

    Run run;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { run.longestStallMs = std::max(run.longestStallMs, sinceTick.restart()); });
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = threadCpuMs();
    sinceTick.start();
    tick.start();
    reader.start();
    while (!done && timer.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    run.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    run.mainThreadCpuMs = threadCpuMs() - cpuBefore;
    tick.stop();
    reader.quit();
    reader.wait();
    run.received = received;
    return run;
}

double megabytesPerSecond(double milliseconds)
{
    return megabytes / (milliseconds / 1000.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Console::setSink([](const QString &) {});
    DemoAppFixture demo;
    QString error;
    if (!demo.start(&error) || !demo.beginTest(&error) || !demo.signInLearner()) {
        std::fprintf(stderr, "demo server: %s\n", qPrintable(error));
        return 2;
    }
    const QUrl source(QStringLiteral("https://%1:%2/media/generated/%3mb.bin")
                          .arg(demo.server.host())
                          .arg(demo.server.port())
                          .arg(megabytes));
    const QByteArray authorization =
        "Bearer " + ApiEndpoint::shared().bearerToken().value_or(QString()).toUtf8();

    MediaRelay relay;
    const RelayedSource relayed = relay.add(source, QStringLiteral("large.bin"));
    if (!relayed.isValid()) {
        std::fprintf(stderr, "the relay did not take the source\n");
        return 2;
    }

    std::vector<double> relayMs;
    std::vector<double> directMs;
    qint64 worstGrowth = 0;
    qint64 longestRelayStall = 0;
    qint64 longestDirectStall = 0;
    std::vector<double> relayMainCpu;
    std::vector<double> directMainCpu;
    for (int round = 0; round < rounds; ++round) {
        const Run direct = download(source, authorization);
        if (direct.received != totalBytes) {
            std::fprintf(stderr, "direct download failed (%lld bytes)\n",
                         static_cast<long long>(direct.received));
            return 2;
        }
        directMs.push_back(direct.milliseconds);
        longestDirectStall = std::max(longestDirectStall, direct.longestStallMs);
        directMainCpu.push_back(direct.mainThreadCpuMs);

        const qint64 before = bench::statusBytes("VmRSS:");
        bench::resetPeak();
        const Run relayedRun = download(relayed.url(), QByteArray());
        if (relayedRun.received != totalBytes) {
            std::fprintf(stderr, "relayed stream failed (%lld bytes)\n",
                         static_cast<long long>(relayedRun.received));
            return 2;
        }
        worstGrowth = std::max(worstGrowth, bench::statusBytes("VmHWM:") - before);
        relayMs.push_back(relayedRun.milliseconds);
        longestRelayStall = std::max(longestRelayStall, relayedRun.longestStallMs);
        relayMainCpu.push_back(relayedRun.mainThreadCpuMs);
        std::printf("round %d: relay %.0f ms, direct %.0f ms\n", round + 1, relayMs.back(), directMs.back());
    }
    const double relayMedian = bench::median(relayMs);
    const double directMedian = bench::median(directMs);
    std::printf(
        "stream %d MB: relay %.0f MB/s, direct %.0f MB/s, ratio %.2f (relay throughput over direct)\n",
        megabytes, megabytesPerSecond(relayMedian), megabytesPerSecond(directMedian),
        directMedian / relayMedian);
    std::printf("peak memory growth while relaying: %.1f MB (limit %.0f MB)\n",
                double(worstGrowth) / (1024 * 1024), double(allowedGrowth) / (1024 * 1024));
    std::printf("longest main-loop stall: %lld ms while relaying, %lld ms while downloading directly\n",
                static_cast<long long>(longestRelayStall), static_cast<long long>(longestDirectStall));
    std::printf("main-thread CPU during a stream (median): %.0f ms while relaying, %.0f ms directly\n",
                bench::median(relayMainCpu), bench::median(directMainCpu));
    return worstGrowth < allowedGrowth ? 0 : 1;
}
