// The course player's assignment page for an assignment of 30 submissions with notes of 5 KB, every
// card open: the time from the page becoming current to its first frame and until its heights are
// known, beside the floor, the same assignment without submissions. The page makes its cards (and
// their notes' web pages) only in and near sight, so its heights are known when every description and
// note it has made has reported its height, every card place in sight holds its card, and the page's
// content height is the same at two polls in a row; the floor waits the same way. Each form runs in a
// fresh process (the web engine starts once per process), offscreen, in alternating rounds.
//
//   bench_assignment_page [--rounds N]        N rounds of both forms (default 3, at most 20)
//   bench_assignment_page --submissions S     one run with S submissions (used by the rounds):
//                                             prints "first-frame-ms heights-ms"

#include "BenchFigures.h"
#include "ChildRuns.h"

#include "assignment/AssignmentSamples.h"
#include "assignment/AssignmentViewModel.h"
#include "base/SettingsStore.h"
#include "media/WebEngineStart.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int submissionCount = 30;
constexpr int noteBytes = 5 * 1024;

Secondary assignmentWith(int submissions)
{
    QString note;
    while (note.size() < noteBytes)
        note +=
            QStringLiteral("<p>I listed every step of the call: the greeting, the question that found the "
                           "real problem, the promise I made and the follow-up.</p>");
    return AssignmentSamples::withSubmissions(submissions, note);
}

// The fragment views still waiting for their height.
int measuring(QQuickItem *under)
{
    int count = 0;
    if (!under)
        return 0;
    const QString name = under->objectName();
    if ((name == QLatin1String("note") || name == QLatin1String("description")) &&
        under->property("measuring").toBool())
        ++count;
    for (QQuickItem *child : under->childItems())
        count += measuring(child);
    return count;
}

int notes(QQuickItem *under)
{
    if (!under)
        return 0;
    int count = under->objectName() == QLatin1String("note") ? 1 : 0;
    for (QQuickItem *child : under->childItems())
        count += notes(child);
    return count;
}

// The card places in the view's sight still without their card.
int unmadeInSight(QQuickItem *under, const QRectF &sight)
{
    if (!under)
        return 0;
    int count = 0;
    if (under->objectName().startsWith(QLatin1String("cardPlace")) && !under->property("made").toBool() &&
        under->height() > 0) {
        const QRectF place = under->mapRectToScene(QRectF(0, 0, under->width(), under->height()));
        if (place.intersects(sight))
            ++count;
    }
    for (QQuickItem *child : under->childItems())
        count += unmadeInSight(child, sight);
    return count;
}

QQuickItem *named(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    for (QQuickItem *child : under->childItems())
        if (QQuickItem *found = named(child, name))
            return found;
    return nullptr;
}

int runOnce(int submissions, int argc, char **argv)
{
    WebEngineStart::beforeApplication();
    QGuiApplication app(argc, argv);
    QTemporaryDir settings;
    SettingsStore::standard().setFolder(settings.path());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    AssignmentViewModel flags(1, 1);
    const Secondary item = assignmentWith(submissions);

    QElapsedTimer timer;
    timer.start();
    QQuickView view(&engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    view.setInitialProperties(
        {{QStringLiteral("secondary"), QVariant::fromValue(item)},
         {QStringLiteral("assignmentViewModel"), QVariant::fromValue<QObject *>(&flags)},
         {QStringLiteral("openCards"), true}});
    view.setSource(QUrl(QStringLiteral("qrc:/Velmora/TestView.qml")));
    QQuickItem *page = view.rootObject();
    if (!page) {
        for (const QQmlError &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }
    double firstFrameMs = -1;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (firstFrameMs < 0)
            firstFrameMs = timer.nsecsElapsed() / 1e6;
    });
    view.show();

    // The page's scrolling content (the scroll view's flickable).
    QQuickItem *scroll = named(page, QStringLiteral("assignmentScroll"));
    QQuickItem *content = scroll ? qvariant_cast<QQuickItem *>(scroll->property("contentItem")) : nullptr;
    const QRectF sight(0, 0, view.width(), view.height());
    double lastContentHeight = -1;
    auto known = [&] {
        if (firstFrameMs < 0 || !content || (submissions > 0 && notes(page) == 0) || measuring(page) > 0 ||
            unmadeInSight(page, sight) > 0)
            return false;
        // Settled: the same content height as at the poll before.
        const double contentHeight = content->property("contentHeight").toDouble();
        const bool settled = contentHeight == lastContentHeight;
        lastContentHeight = contentHeight;
        return settled;
    };
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (known())
            loop.quit();
        else if (measuring(page) > 0)
            lastContentHeight = -1;
    });
    poll.start(5);
    QTimer::singleShot(150000, &loop, &QEventLoop::quit);
    loop.exec();
    const double heightsMs = timer.nsecsElapsed() / 1e6;
    if (firstFrameMs < 0 || (submissions > 0 && notes(page) == 0) || measuring(page) > 0 ||
        unmadeInSight(page, sight) > 0) {
        std::fprintf(stderr,
                     "%d notes made, %d views without a height, %d card places in sight without their card\n",
                     notes(page), measuring(page), unmadeInSight(page, sight));
        return 1;
    }
    std::fprintf(stderr, "%d of %d notes made\n", notes(page), submissions);
    std::printf("%.1f %.1f\n", firstFrameMs, heightsMs);
    std::fflush(stdout);
    return 0;
}

struct Figures {
    std::vector<double> firstFrame;
    std::vector<double> heights;
};

bool runChild(const QString &program, int submissions, Figures *figures)
{
    const std::optional<std::vector<double>> figuresOfRun = bench::childFigures(
        program, {QStringLiteral("--submissions"), QString::number(submissions)}, 2, 200000);
    if (!figuresOfRun)
        return false;
    figures->firstFrame.push_back(figuresOfRun->at(0));
    figures->heights.push_back(figuresOfRun->at(1));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int submissions = -1;
    int rounds = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--submissions"))
            submissions = std::clamp(std::atoi(argv[++i]), 0, 200);
        else if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::clamp(std::atoi(argv[++i]), 1, 20);
    }
    if (submissions >= 0)
        return runOnce(submissions, argc, argv);

    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    Figures page;
    Figures floor;
    std::vector<double> frameRatios;
    std::vector<double> heightRatios;
    for (int round = 0; round < rounds; ++round) {
        if (!runChild(program, submissionCount, &page) || !runChild(program, 0, &floor)) {
            std::fprintf(stderr, "bench_assignment_page: a run failed\n");
            return 2;
        }
        frameRatios.push_back(page.firstFrame.back() / std::max(0.001, floor.firstFrame.back()));
        heightRatios.push_back(page.heights.back() / std::max(0.001, floor.heights.back()));
    }
    const auto [frameMin, frameMax] = std::minmax_element(frameRatios.begin(), frameRatios.end());
    const auto [heightMin, heightMax] = std::minmax_element(heightRatios.begin(), heightRatios.end());
    std::printf(
        "\nThe assignment page with %d submissions (5 KB notes, every card open) against none, offscreen, "
        "%d interleaved rounds\n",
        submissionCount, rounds);
    std::printf("%-22s %12s %12s %8s %8s %8s\n", "", "page ms", "floor ms", "min", "median", "max");
    std::printf("%-22s %12.1f %12.1f %8.2f %8.2f %8.2f\n", "first frame", bench::median(page.firstFrame),
                bench::median(floor.firstFrame), *frameMin, bench::median(frameRatios), *frameMax);
    std::printf("%-22s %12.1f %12.1f %8.2f %8.2f %8.2f\n", "every height", bench::median(page.heights),
                bench::median(floor.heights), *heightMin, bench::median(heightRatios), *heightMax);
    return bench::verdict("Every height, median of the rounds' ratios", bench::median(heightRatios), 2.0) ? 0
                                                                                                          : 1;
}
