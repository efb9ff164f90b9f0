// The content item page for an item of 50 materials, 10 of them texts: the time to its first frame
// and until every text has reported its height, beside the floor, the same page for an item of 50
// links (no text, so no web view). Each form runs in a fresh process (the web engine starts once per
// process), offscreen, in alternating rounds.
//
//   bench_content_page [--rounds N]     N rounds of both forms (default 3, at most 20)
//   bench_content_page --texts T        one run with T texts among the 50 (used by the rounds):
//                                       prints "first-frame-ms heights-ms"

#include "BenchFigures.h"
#include "ChildRuns.h"

#include "base/SettingsStore.h"
#include "media/WebEngineStart.h"
#include "player/ContainerViewModel.h"
#include "viewers/ContentSamples.h"
#include "viewers/ContentsViewModel.h"
#include "viewers/MaterialsModel.h"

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

constexpr int materialCount = 50;
constexpr int textCount = 10;

int runOnce(int texts, int argc, char **argv)
{
    WebEngineStart::beforeApplication();
    QGuiApplication app(argc, argv);
    QTemporaryDir settings;
    SettingsStore::standard().setFolder(settings.path());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject owner;
    const Secondary item = ContentSamples::manyMaterials(materialCount, texts);
    ContainerViewModel *player = ContentSamples::player(&owner, item, true);

    QElapsedTimer timer;
    timer.start();
    QQuickView view(&engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    view.setInitialProperties({{QStringLiteral("vm"), QVariant::fromValue(player)},
                               {QStringLiteral("secondary"), player->secondaryValue()}});
    view.setSource(QUrl(QStringLiteral("qrc:/Velmora/ContentsView.qml")));
    QQuickItem *page = view.rootObject();
    if (!page) {
        for (const QQmlError &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }
    auto *contents = page->property("model").value<ContentsViewModel *>();
    MaterialsModel *materials = contents->materials();
    double firstFrameMs = -1;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (firstFrameMs < 0)
            firstFrameMs = timer.nsecsElapsed() / 1e6;
    });
    view.show();

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (firstFrameMs >= 0 && materials->pendingTextHeights() == 0)
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    const double heightsMs = timer.nsecsElapsed() / 1e6;
    if (materials->pendingTextHeights() > 0 || firstFrameMs < 0) {
        std::fprintf(stderr, "%d texts still without a height\n", materials->pendingTextHeights());
        return 1;
    }
    std::printf("%.1f %.1f\n", firstFrameMs, heightsMs);
    std::fflush(stdout);
    return 0;
}

struct Figures {
    std::vector<double> firstFrame;
    std::vector<double> heights;
};

bool runChild(const QString &program, int texts, Figures *figures)
{
    const std::optional<std::vector<double>> figuresOfRun =
        bench::childFigures(program, {QStringLiteral("--texts"), QString::number(texts)}, 2, 180000);
    if (!figuresOfRun)
        return false;
    figures->firstFrame.push_back(figuresOfRun->at(0));
    figures->heights.push_back(figuresOfRun->at(1));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int texts = -1;
    int rounds = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--texts"))
            texts = std::clamp(std::atoi(argv[++i]), 0, materialCount);
        else if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::clamp(std::atoi(argv[++i]), 1, 20);
    }
    if (texts >= 0)
        return runOnce(texts, argc, argv);

    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    Figures page;
    Figures floor;
    for (int round = 0; round < rounds; ++round) {
        if (!runChild(program, textCount, &page) || !runChild(program, 0, &floor)) {
            std::fprintf(stderr, "bench_content_page: a run failed\n");
            return 2;
        }
    }
    const double frame = bench::median(page.firstFrame);
    const double frameFloor = bench::median(floor.firstFrame);
    const double heights = bench::median(page.heights);
    const double heightsFloor = bench::median(floor.heights);
    std::printf(
        "\nThe content page of %d materials (%d texts) against %d links, offscreen, medians of %d rounds\n",
        materialCount, textCount, materialCount, rounds);
    std::printf("%-22s %12s %12s %8s\n", "", "page ms", "floor ms", "ratio");
    std::printf("%-22s %12.1f %12.1f %8.2f\n", "first frame", frame, frameFloor,
                frameFloor > 0 ? frame / frameFloor : 0);
    std::printf("%-22s %12.1f %12.1f %8.2f\n", "every text height", heights, heightsFloor,
                heightsFloor > 0 ? heights / heightsFloor : 0);
    return 0;
}
