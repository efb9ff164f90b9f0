// A 200 MB file through the download service (to the documents folder) from the demo server, against
// a floor run side by side: the same file read by a bare QNetworkAccessManager that throws the bytes
// away. Prints each run's time, the ratio of the medians (service over floor) and the service's peak
// memory growth, which must stay under 32 MB: the body goes to disk as it arrives. Exits 1 when it
// does not.

#include "BenchFigures.h"
#include "DemoServerProcess.h"

#include "course/DownloadService.h"
#include "kit/Console.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int megabytes = 200;
constexpr int rounds = 3;
constexpr qint64 allowedGrowth = 32LL * 1024 * 1024;

bool waitFor(const bool &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return done;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Console::setSink([](const QString &) {});
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    DemoServerProcess server;
    QString error;
    if (!server.start(&error) || !server.useForApp(&error)) {
        std::fprintf(stderr, "demo server: %s\n", qPrintable(error));
        return 2;
    }
    const QUrl url(server.baseUrl() + QStringLiteral("/storage/generated/large-%1.bin").arg(megabytes));

    std::vector<double> serviceMs;
    std::vector<double> floorMs;
    qint64 worstGrowth = 0;
    for (int round = 0; round < rounds; ++round) {
        // The floor: the same bytes read and dropped.
        {
            QNetworkAccessManager network;
            bool done = false;
            qint64 received = 0;
            QElapsedTimer timer;
            timer.start();
            QNetworkReply *reply = network.get(QNetworkRequest(url));
            reply->setReadBufferSize(256 * 1024);
            QObject::connect(reply, &QNetworkReply::readyRead, [&] { received += reply->readAll().size(); });
            QObject::connect(reply, &QNetworkReply::finished, [&] {
                received += reply->readAll().size();
                done = true;
            });
            if (!waitFor(done) || received != qint64(megabytes) * 1024 * 1024) {
                std::fprintf(stderr, "floor download failed (%lld bytes)\n",
                             static_cast<long long>(received));
                return 2;
            }
            floorMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            reply->deleteLater();
        }
        // The service, to a file.
        {
            DownloadService service;
            bool done = false;
            bool ok = false;
            QString path;
            const qint64 before = bench::statusBytes("VmRSS:");
            bench::resetPeak();
            QElapsedTimer timer;
            timer.start();
            service.download(
                url, DownloadService::Target::documents, QStringLiteral("large-%1.bin").arg(round), nullptr,
                [&](Result<DownloadedFile, AnyError> result) {
                    ok = result.isSuccess();
                    if (ok)
                        path = result.value().filePath;
                    else
                        std::fprintf(stderr, "%s\n", qPrintable(result.error().localizedDescription()));
                    done = true;
                });
            if (!waitFor(done) || !ok || QFileInfo(path).size() != qint64(megabytes) * 1024 * 1024) {
                std::fprintf(stderr, "service download failed\n");
                return 2;
            }
            serviceMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            worstGrowth = std::max(worstGrowth, bench::statusBytes("VmHWM:") - before);
            QFile::remove(path);
        }
        std::printf("round %d: service %.0f ms, floor %.0f ms\n", round + 1, serviceMs.back(),
                    floorMs.back());
    }
    std::printf("download %d MB: service %.0f ms, floor %.0f ms, ratio %.2f\n", megabytes,
                bench::median(serviceMs), bench::median(floorMs),
                bench::median(serviceMs) / bench::median(floorMs));
    std::printf("peak memory growth: %.1f MB (limit %.0f MB)\n", double(worstGrowth) / (1024 * 1024),
                double(allowedGrowth) / (1024 * 1024));
    return worstGrowth < allowedGrowth ? 0 : 1;
}
