// The uploaded-file player's first picture: from opening the player on the lesson video of the demo
// server's API host (behind the token, so through the media relay) to the first video frame, against
// a floor run side by side: the same file played from disk by the same Qt Multimedia player. The
// rounds alternate (relay, disk, relay, …) so that the noise of a shared machine falls on both alike.
// Prints each round, both medians and their ratio (relay over disk). Offscreen, without a sound
// device; "--rounds N" (default 9).

#include "BenchFigures.h"
#include "DemoAppFixture.h"
#include "VideoFrames.h"

#include "base/Auth.h"
#include "kit/Console.h"
#include "media/MediaPlayer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int rounds = bench::roundsOption(argc, argv, 9);
    Console::setSink([](const QString &) {});
    DemoAppFixture demo;
    QString error;
    if (!demo.start(&error) || !demo.beginTest(&error) || !demo.signInLearner()) {
        std::fprintf(stderr, "demo server: %s\n", qPrintable(error));
        return 2;
    }
    const QString path = QStringLiteral("/media/files/video/viewers-lesson.mp4");
    const QString url =
        QStringLiteral("https://%1:%2%3").arg(demo.server.host()).arg(demo.server.port()).arg(path);

    // The floor's file: the very bytes the server sends.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("viewers-lesson.mp4"));
    const DemoServerProcess::Reply reply = demo.server.send(
        "GET", path, {}, {{"Authorization", "Bearer " + Auth::token().value_or(QString()).toUtf8()}});
    QFile out(file);
    if (reply.status != 200 || !out.open(QIODevice::WriteOnly) ||
        out.write(reply.body) != reply.body.size()) {
        std::fprintf(stderr, "the lesson video could not be fetched (status %d)\n", reply.status);
        return 2;
    }
    out.close();

    // One round of each first, not counted: the player's plugins load once per process.
    if (bench::uploadedFilePlayer(url) < 0 || bench::fromDisk(file) < 0) {
        std::fprintf(stderr, "no frame within %d ms\n", bench::frameTimeoutMs);
        return 2;
    }
    std::vector<double> relayMs;
    std::vector<double> diskMs;
    for (int round = 0; round < rounds; ++round) {
        const double relayed = bench::uploadedFilePlayer(url);
        const double local = bench::fromDisk(file);
        if (relayed < 0 || local < 0) {
            std::fprintf(stderr, "round %d: no frame within %d ms\n", round + 1, bench::frameTimeoutMs);
            return 2;
        }
        relayMs.push_back(relayed);
        diskMs.push_back(local);
        std::printf("round %d: relay %.1f ms, disk %.1f ms\n", round + 1, relayed, local);
    }
    const double relayMedian = bench::median(relayMs);
    const double diskMedian = bench::median(diskMs);
    std::printf("first video frame of the uploaded-file player (median of %d): relay %.1f ms, disk %.1f ms, "
                "ratio %.2f (relay over disk)\n",
                rounds, relayMedian, diskMedian, relayMedian / diskMedian);
    return 0;
}
