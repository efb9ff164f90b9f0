// The snippet file player's first picture: from opening the player on the seeded uploaded snippet
// video (on the demo server's API host, so through the media relay with the token) and pressing play
// to the first video frame, against a floor run side by side: the same file played from disk by the
// same Qt Multimedia player. The course's uploaded-file player on the same address runs in the same
// rounds: its ratio over the floor is the ceiling of the snippet player's (times 1.25 for a shared
// machine's noise), since both go through the one relay and the one player core. The rounds alternate
// (snippet, course, disk, …). Prints each round, the medians and both ratios; exits with 1 when the
// snippet player's ratio is above the ceiling. Offscreen, without a sound device; "--rounds N"
// (default 9).

#include "BenchFigures.h"
#include "DemoAppFixture.h"
#include "VideoFrames.h"

#include "base/Auth.h"
#include "kit/Console.h"
#include "media/MediaPlayer.h"
#include "viewers/HomeVideoPlayerCustomViewModel.h"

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

namespace {

constexpr double noiseAllowance = 1.25;

// The snippet's file player as its card makes it: the address, shown (paused), then play.
double snippetPlayer(const QString &url)
{
    QVideoSink sink;
    QElapsedTimer opened;
    opened.start();
    HomeVideoPlayerCustomViewModel player;
    player.setShowcontrols(true);
    player.setUrl(url);
    if (!player.player())
        return -1;
    player.player()->setMuted(true);
    player.player()->setVideoOutput(&sink);
    player.appear();
    player.playPause();
    return bench::firstFrame(sink, opened);
}

} // namespace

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
    // The seeded uploaded snippet video.
    const QString path = QStringLiteral("/storage/course-media/clip.mp4");
    const QString url =
        QStringLiteral("https://%1:%2%3").arg(demo.server.host()).arg(demo.server.port()).arg(path);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("clip.mp4"));
    const DemoServerProcess::Reply reply = demo.server.send("GET", path);
    QFile out(file);
    if (reply.status != 200 || !out.open(QIODevice::WriteOnly) ||
        out.write(reply.body) != reply.body.size()) {
        std::fprintf(stderr, "the snippet video could not be fetched (status %d)\n", reply.status);
        return 2;
    }
    out.close();

    // One round of each first, not counted: the player's plugins load once per process.
    if (snippetPlayer(url) < 0 || bench::uploadedFilePlayer(url) < 0 || bench::fromDisk(file) < 0) {
        std::fprintf(stderr, "no frame within %d ms\n", bench::frameTimeoutMs);
        return 2;
    }
    std::vector<double> snippetMs;
    std::vector<double> courseMs;
    std::vector<double> diskMs;
    for (int round = 0; round < rounds; ++round) {
        const double snippet = snippetPlayer(url);
        const double course = bench::uploadedFilePlayer(url);
        const double local = bench::fromDisk(file);
        if (snippet < 0 || course < 0 || local < 0) {
            std::fprintf(stderr, "round %d: no frame within %d ms\n", round + 1, bench::frameTimeoutMs);
            return 2;
        }
        snippetMs.push_back(snippet);
        courseMs.push_back(course);
        diskMs.push_back(local);
        std::printf("round %d: snippet %.1f ms, course %.1f ms, disk %.1f ms\n", round + 1, snippet, course,
                    local);
    }
    const double diskMedian = bench::median(diskMs);
    const double snippetRatio = bench::median(snippetMs) / diskMedian;
    const double courseRatio = bench::median(courseMs) / diskMedian;
    const double ceiling = courseRatio * noiseAllowance;
    std::printf("first video frame (median of %d), over the disk floor of %.1f ms: snippet player %.2f, "
                "course player %.2f; ceiling %.2f\n",
                rounds, diskMedian, snippetRatio, courseRatio, ceiling);
    return snippetRatio <= ceiling ? 0 : 1;
}
