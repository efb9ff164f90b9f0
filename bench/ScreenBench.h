#pragma once

// What the benches that draw the app's own screens offscreen share: the run's set-up (settings and
// caches in a scratch folder, software rendering, requests to a closed local port), a phone-sized
// window over the app's QML module, finding an item by name, waiting for the frame that shows it, and
// a small case run against a large one in interleaved rounds, and the floor every screen's first frame
// is held against (first_frame_floor, run as a program of its own).

#include "BenchFigures.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "state/AppState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

// The named item under `under`, by the items' own tree (a view's rows are not its QObject children).
inline QQuickItem *findItem(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    const QList<QQuickItem *> children = under->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// Whether the item is shown and at least partly inside the window.
inline bool onScreen(QQuickItem *item, const QQuickWindow &window)
{
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return box.intersects(QRectF(0, 0, window.width(), window.height()));
}

// Runs the event loop until `condition` holds; false when it has not after `timeoutMs`.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Destroys what the views have let go: a list deletes the rows it releases later, which the app's
// running event loop does on its next pass, but a bench that turns the loop itself (processEvents,
// outside any exec) never reaches them, and the rows pile up alive. A few passes: destroying a view
// only then lets go of its rows, whose deletes are posted in turn.
inline void disposeReleased()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Waits for the first frame in which `shown` holds: the milliseconds since `clock` started, or -1 when
// no such frame comes within 10 s.
inline double frameWhen(QQuickWindow &window, const QElapsedTimer &clock, const std::function<bool()> &shown)
{
    double elapsed = -1;
    QEventLoop loop;
    const QMetaObject::Connection connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (shown()) {
                elapsed = double(clock.nsecsElapsed()) / 1e6;
                loop.quit();
            }
        });
    window.update();
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return elapsed;
}

// The process of a screen bench: its settings and caches in a scratch folder, rendering offscreen in
// software unless the environment says otherwise, the app's logs silent, and every request sent to a
// closed local port, so that nothing leaves the machine. A bench whose screens hold web views starts the
// web engine, which must come before the application object.
class OffscreenRun {
public:
    enum class Web { none, engine };

    OffscreenRun(int &argc, char **argv, Web web = Web::none)
    {
        qputenv("XDG_CACHE_HOME", m_folder.filePath(QStringLiteral("cache")).toLocal8Bit());
        qputenv("HOME", m_folder.filePath(QStringLiteral("home")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
        if (web == Web::engine)
            WebEngineStart::beforeApplication();
        m_app = std::make_unique<QGuiApplication>(argc, argv);
        Console::setSink([](const QString &) {});
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false\nqt.qml.*=false"));
        SettingsStore::standard().setFolder(m_folder.filePath(QStringLiteral("settings")));
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QGuiApplication> m_app;
};

// The floor every screen's first frame is held against: first_frame_floor (its program at `binary`),
// an empty Qt Quick window started as a program of its own, offscreen with software rendering, from
// its start to its first frame, in milliseconds; -1 when it failed. `folder` takes its record and
// picture.
inline double floorFirstFrame(const QString &binary, const QTemporaryDir &folder)
{
    const QString record = folder.filePath(QStringLiteral("floor-frame"));
    const QString picture = folder.filePath(QStringLiteral("floor.png"));
    QFile::remove(record);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("VELMORA_FIRST_FRAME_RECORD"), record);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const long long started = static_cast<long long>(start.tv_sec) * 1000000000 + start.tv_nsec;
    child.start(binary, {picture});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return -1;
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool read = false;
    const long long frame = file.readAll().trimmed().toLongLong(&read);
    return read ? double(frame - started) / 1e6 : -1;
}

// A phone-sized window, shown offscreen, with an engine that imports the app's QML module. It counts
// the frames it draws.
struct PhoneWindow {
    QQmlEngine engine;
    QQuickWindow window;
    int frames = 0;

    PhoneWindow()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(390, 844);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; });
        window.show();
    }

    // Makes the component in the window, filling it; null, with QML's error printed, when it fails.
    std::unique_ptr<QQuickItem> place(QQmlComponent &component, const QVariantMap &properties)
    {
        std::unique_ptr<QQuickItem> item(
            qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(window.width(), window.height()));
        return item;
    }

    // The app's view of that file name (for instance "MyCourseDetailView.qml").
    std::unique_ptr<QQuickItem> place(const QString &file, const QVariantMap &properties)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmora/") + file));
        return place(component, properties);
    }

    // The app's type of that name, made from a one-line document named `url`.
    std::unique_ptr<QQuickItem> placeType(const QByteArray &type, const QString &url,
                                          const QVariantMap &properties)
    {
        QQmlComponent component(&engine);
        component.setData("import Velmora\n" + type + " {}\n", QUrl(url));
        return place(component, properties);
    }

    // Asks for a frame and waits until one is drawn.
    bool nextFrame()
    {
        const int before = frames;
        window.update();
        return waitFor([&] { return frames > before; });
    }

    // Drags the list view from its top to `endMargin` past its end, `step` points a frame, until
    // `reachedEnd` also holds there (pages still coming): each frame's milliseconds, empty when a frame
    // failed or the end was not reached in `maxSteps`. The rows a frame scrolled away are destroyed
    // before the next move, as the app's event loop does; left alive, they grow the script heap until
    // each collection lands in a measured frame.
    std::vector<double> scrollFrames(
        QQuickItem *view, double step, double endMargin, int maxSteps,
        const std::function<bool()> &reachedEnd = [] { return true; })
    {
        std::vector<double> times;
        view->setProperty("contentY", view->property("originY").toDouble() - 16);
        if (!nextFrame())
            return {};
        for (int at = 0; at < maxSteps; ++at) {
            const double y = view->property("contentY").toDouble();
            const double end = view->property("originY").toDouble() +
                               view->property("contentHeight").toDouble() - view->height() + endMargin;
            if (y >= end && reachedEnd())
                return times;
            QElapsedTimer clock;
            clock.start();
            view->setProperty("contentY", std::min(end, y + step));
            const int before = frames;
            window.update();
            if (!waitFor([&] { return frames > before; }, 10000))
                return {};
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        return {};
    }
};

// A screen's figures over the rounds: the floor's first frame, the reply to the screen's first frame
// and its ratio over the floor; then a scroll's median and worst frame and the worst over the median.
struct FirstFrameAndScroll {
    std::vector<double> floorTimes;
    std::vector<double> replyTimes;
    std::vector<double> firstFrameRatios;
    std::vector<double> medianFrames;
    std::vector<double> worstFrames;
    std::vector<double> worstRatios;

    void add(double floorMs, double replyMs, const std::vector<double> &frames)
    {
        floorTimes.push_back(floorMs);
        replyTimes.push_back(replyMs);
        firstFrameRatios.push_back(replyMs / floorMs);
        const double medianFrame = median(frames);
        const double worstFrame = *std::max_element(frames.begin(), frames.end());
        medianFrames.push_back(medianFrame);
        worstFrames.push_back(worstFrame);
        worstRatios.push_back(medianFrame > 0 ? worstFrame / medianFrame : 0.0);
    }
};

// The medians of a small case and a large one, measured in turn in each round after a warm-up round.
struct SmallAndLarge {
    double small = 0;
    double large = 0;
    // The ratio of each round, large over small, in round order.
    std::vector<double> roundRatios;
    double ratio() const { return small > 0 ? large / small : 0.0; }
    double minRatio() const
    {
        return roundRatios.empty() ? 0.0 : *std::min_element(roundRatios.begin(), roundRatios.end());
    }
    double maxRatio() const
    {
        return roundRatios.empty() ? 0.0 : *std::max_element(roundRatios.begin(), roundRatios.end());
    }
    // Prints "<what>: per-round ratio min / median / max: A / B / C" (B the median of the rounds'
    // ratios, beside the ratio of the medians that the verdict takes).
    void printRoundRatios(const char *what) const
    {
        std::printf("%s: per-round ratio min / median / max: %.2f / %.2f / %.2f\n", what, minRatio(),
                    median(roundRatios), maxRatio());
    }
};

// Runs `small` and `large` (each returns its milliseconds, negative when it failed) in `rounds`
// interleaved rounds after one warm-up; nothing when a run failed, which is printed.
inline std::optional<SmallAndLarge> interleavedPair(int rounds, const std::function<double()> &small,
                                                    const std::function<double()> &large)
{
    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    std::vector<double> ratios;
    for (int round = 0; round <= rounds; ++round) {
        const double smallMs = small();
        const double largeMs = large();
        if (smallMs < 0 || largeMs < 0) {
            std::fprintf(stderr, "no frame in round %d\n", round);
            return std::nullopt;
        }
        if (round == 0)
            continue; // warm-up
        smallTimes.push_back(smallMs);
        largeTimes.push_back(largeMs);
        ratios.push_back(smallMs > 0 ? largeMs / smallMs : 0.0);
    }
    return SmallAndLarge{median(smallTimes), median(largeTimes), std::move(ratios)};
}

// Runs the registered benchmarks with their repetitions interleaved ("--benchmark_repetitions=N" unless
// the command line sets it); false on an unknown argument.
inline bool runInterleaved(int argc, char **argv, const char *repetitions, MedianReporter &reporter)
{
    if (!initialiseInterleaved(argc, argv, {repetitions}))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return true;
}

// Prints "<what>, median: <small> X ms, <large> Y ms; ratio R (bound B)" from two functions' medians;
// nothing when the small one did not run.
inline void printRatio(const MedianReporter &reporter, const char *what, const char *smallFunction,
                       const char *smallLabel, const char *largeFunction, const char *largeLabel,
                       double bound)
{
    const double small = reporter.median(smallFunction);
    const double large = reporter.median(largeFunction);
    if (small > 0)
        std::printf("%s, median: %s %.2f ms, %s %.2f ms; ratio %.2f (bound %.2f)\n", what, smallLabel, small,
                    largeLabel, large, large / small, bound);
}

// The rest of a bench's main when it measures one ratio: nine interleaved repetitions (unless the
// command line says otherwise), then the ratio of the large function's median to the small one's
// against its bound. The process's exit status: 1 on an unknown argument.
inline int runOneRatio(int argc, char **argv, const char *what, const char *smallFunction,
                       const char *smallLabel, const char *largeFunction, const char *largeLabel,
                       double bound)
{
    MedianReporter reporter;
    if (!runInterleaved(argc, argv, "--benchmark_repetitions=9", reporter))
        return 1;
    printRatio(reporter, what, smallFunction, smallLabel, largeFunction, largeLabel, bound);
    benchmark::Shutdown();
    return 0;
}

// The iterations of a manual-time benchmark: each runs `prepare` untimed, then times `run`, then
// checks what it left untimed. `run` and `check` return an error text, or null when all went well; an
// error ends the benchmark with it.
inline void timeIterations(benchmark::State &state, const std::function<void()> &prepare,
                           const std::function<const char *()> &run,
                           const std::function<const char *()> &check)
{
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        if (const char *error = run()) {
            state.SkipWithError(error);
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (const char *error = check()) {
            state.SkipWithError(error);
            break;
        }
    }
}

} // namespace bench
