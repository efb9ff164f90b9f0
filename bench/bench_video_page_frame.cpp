// From a tap on a video card to the first video frame of its page, for the uploaded lesson played
// through the media relay from the demo server's API host (with the learner's token), in one process,
// offscreen. Beside it, the floor: a bare player of the same address through the relay, to its first
// frame. Each round runs both; prints the medians and their ratio (the card, the page and the panel's
// cost over the player's own).
//
//   bench_video_page_frame [--rounds N]     N rounds after one warm-up round (default 9, at most 200)

#include "BenchFigures.h"
#include "DemoAppFixture.h"

#include "kit/Console.h"
#include "media/MediaPlayer.h"
#include "media/WebEngineStart.h"
#include "state/AppState.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int frameTimeoutMs = 20000;

QString lessonUrl()
{
    return QStringLiteral("https://%1:%2/media/files/video/viewers-lesson.mp4")
        .arg(AppState::shared().baseURL())
        .arg(AppState::shared().apiPort().value_or(443));
}

QVariantMap lesson()
{
    return {{QStringLiteral("content_material_id"), 5201},
            {QStringLiteral("name"), QStringLiteral("Taking a call from start to end")},
            {QStringLiteral("type"), QStringLiteral("video")},
            {QStringLiteral("url"), lessonUrl()},
            {QStringLiteral("is_scrubbing_locked"), true},
            {QStringLiteral("max_watched_time"), QStringLiteral("0:00:00")},
            {QStringLiteral("recent_watched_time"), QStringLiteral("0:00:00")},
            {QStringLiteral("details"), QVariantMap{{QStringLiteral("source"), QStringLiteral("upload")}}}};
}

// Waits until `ready` holds; false after the time limit.
template <typename Ready> bool waitFor(Ready ready)
{
    QElapsedTimer limit;
    limit.start();
    while (!ready()) {
        if (limit.elapsed() > frameTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

// Milliseconds from the tap on the card to the page's first frame; negative on failure.
double tapToFrame(QQmlEngine &engine, QQuickWindow &window)
{
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport QtQuick.Controls\nimport Velmora\n"
        "StackView { id: stack; property var material\n"
        "  initialItem: Item { VideoType { objectName: 'card'; width: 358; material: stack.material } } }",
        QUrl());
    std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{QStringLiteral("material"), lesson()}}));
    auto *stack = qobject_cast<QQuickItem *>(view.get());
    if (!stack) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    stack->setParentItem(window.contentItem());
    stack->setSize(QSizeF(390, 844));
    QObject *card = stack->findChild<QObject *>(QStringLiteral("card"))->property("card").value<QObject *>();

    QElapsedTimer clock;
    clock.start();
    QMetaObject::invokeMethod(card, "tapped");
    QObject *output = nullptr;
    const bool shown = waitFor([&] {
        if (!output) {
            auto *page = stack->property("currentItem").value<QQuickItem *>();
            output = page ? page->findChild<QObject *>(QStringLiteral("videoOutput")) : nullptr;
        }
        auto *sink = output ? output->property("videoSink").value<QVideoSink *>() : nullptr;
        return sink && sink->videoFrame().isValid();
    });
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    stack->setParentItem(nullptr);
    return shown ? elapsed : -1;
}

// Milliseconds from loading the same address in a bare player to its first frame; negative on failure.
double floorToFrame()
{
    QVideoSink sink;
    std::unique_ptr<MediaPlayer> player = MediaPlayer::make();
    QElapsedTimer clock;
    clock.start();
    player->setVideoOutput(&sink);
    player->loadUrl(QUrl(lessonUrl()));
    player->play();
    const bool shown = waitFor([&] { return sink.videoFrame().isValid(); });
    return shown ? double(clock.nsecsElapsed()) / 1e6 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const int rounds = bench::roundsOption(argc, argv, 9);
    WebEngineStart::beforeApplication();
    QGuiApplication app(argc, argv);
    Console::setSink([](const QString &) {});
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false\nqt.qml.*=false"));

    DemoAppFixture demo;
    QString error;
    if (!demo.start(&error) || !demo.beginTest(&error) || !demo.signInLearner()) {
        std::fprintf(stderr, "demo server: %s\n", qPrintable(error));
        return 2;
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();

    std::vector<double> pageTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round <= rounds; ++round) {
        const double floorMs = floorToFrame();
        const double pageMs = tapToFrame(engine, window);
        if (floorMs < 0 || pageMs < 0) {
            std::fprintf(stderr, "no frame in round %d\n", round);
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        pageTimes.push_back(pageMs);
        floorTimes.push_back(floorMs);
    }
    const double pageMedian = bench::median(pageTimes);
    const double floorMedian = bench::median(floorTimes);
    std::printf("tap on the card to the page's first frame: %8.2f ms (median of %d)\n", pageMedian, rounds);
    std::printf("bare player to its first frame (floor):    %8.2f ms (median of %d)\n", floorMedian, rounds);
    std::printf("ratio %.2f\n", floorMedian > 0 ? pageMedian / floorMedian : 0.0);
    demo.endTest();
    return 0;
}
