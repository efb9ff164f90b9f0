// Twenty server HTML fragments on one page: the time until every one has reported its height, and
// the memory each adds, for the fragment web views (one Chromium renderer per view, and again with
// Chromium's renderer-process limit set to 1) beside the rich-text label of the same fragments. Each
// form runs in a fresh process, offscreen, in alternating rounds, against the same page without
// fragments (its floor); memory is the proportional set size of the process and its helpers.
//
//   bench_fragment_views [--rounds N]     N rounds of every form (default 3, at most 20)
//   bench_fragment_views --form F --views V    one run (used by the rounds): prints "ms kB"
//
// Exits 1 when the web views add more than 20 MB each on average even with the renderer limit.

#include "BenchFigures.h"
#include "ChildRuns.h"

#include "base/SettingsStore.h"
#include "media/WebEngineStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int fragmentCount = 20;
constexpr double budgetMbPerView = 20;

// A fragment without tables, pictures or embedded media: what the rich-text label could show too.
QString fragment(int index)
{
    return QStringLiteral("<p><b>Note %1.</b> Read the three steps before the practical session, and ask "
                          "your trainer at <a href=\"https://example.org/help\">the help desk</a> when "
                          "something is unclear.</p><ul><li>Protective equipment</li><li>A clear work "
                          "area</li></ul>")
        .arg(index + 1);
}

// The process's and its children's (Chromium's helpers') proportional set size in kB.
qint64 treePssKb(qint64 pid)
{
    qint64 total = 0;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (rollup.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : rollup.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                total += line.mid(4).trimmed().split(' ').value(0).toLongLong();
        }
    }
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().split(' ')) {
            if (!child.trimmed().isEmpty())
                total += treePssKb(child.trimmed().toLongLong());
        }
    }
    return total;
}

// One run in this process: the page with `views` fragments in the form; prints "ms kB".
int runOnce(const QString &form, int views, int argc, char **argv)
{
    const bool web = form != QLatin1String("richtext");
    if (web)
        WebEngineStart::beforeApplication();
    QGuiApplication app(argc, argv);
    QTemporaryDir settings;
    SettingsStore::standard().setFolder(settings.path());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));

    const QByteArray webPage = R"(
import QtQuick
import Velmora
Flickable {
    id: fragmentPage
    property var fragments: []
    property int reported: 0
    contentHeight: column.height
    Column {
        id: column
        width: fragmentPage.width
        Repeater {
            model: fragmentPage.fragments
            SingleWebview {
                required property string modelData
                width: column.width
                height: Math.max(1, dynamicHeight)
                viewModel: WebViewViewModel { fragment: modelData }
                onHeightMeasured: fragmentPage.reported += 1
            }
        }
    }
})";
    const QByteArray richTextPage = R"(
import QtQuick
import Velmora
Flickable {
    id: fragmentPage
    property var fragments: []
    property int reported: 0
    contentHeight: column.height
    Column {
        id: column
        width: fragmentPage.width
        Repeater {
            model: fragmentPage.fragments
            AttributedLabel {
                required property string modelData
                width: column.width
                attributedText: modelData
                // A label reports again when its width settles: each counts once.
                property bool counted: false
                onDynamicHeightChanged: if (dynamicHeight > 0 && !counted) {
                    counted = true
                    fragmentPage.reported += 1
                }
            }
        }
    }
})";
    QStringList fragments;
    for (int i = 0; i < views; ++i)
        fragments.append(fragment(i));
    QFile page(QDir(settings.path()).filePath(QStringLiteral("FragmentPage.qml")));
    if (!page.open(QIODevice::WriteOnly) || page.write(web ? webPage : richTextPage) < 0)
        return 1;
    page.close();

    QElapsedTimer timer;
    timer.start();
    QQuickView view(&engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    view.setInitialProperties({{QStringLiteral("fragments"), fragments}});
    view.setSource(QUrl::fromLocalFile(page.fileName()));
    QQuickItem *item = view.rootObject();
    if (!item) {
        for (const QQmlError &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }
    view.show();

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (item->property("reported").toInt() >= views)
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (item->property("reported").toInt() < views) {
        std::fprintf(stderr, "only %d of %d fragments reported a height\n",
                     item->property("reported").toInt(), views);
        return 1;
    }
    // Settled memory: a moment for the renderers to finish their first paint.
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("%.1f %lld\n", ms, static_cast<long long>(treePssKb(QCoreApplication::applicationPid())));
    std::fflush(stdout);
    return 0;
}

struct Figures {
    std::vector<double> ms;
    std::vector<double> kb;
};

bool runChild(const QString &program, const QString &form, int views, Figures *figures)
{
    QProcessEnvironment environment = bench::offscreenEnvironment();
    QString flags = environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    if (form == QLatin1String("web-limited"))
        flags += QStringLiteral(" --renderer-process-limit=1");
    environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), flags.trimmed());
    const std::optional<std::vector<double>> figuresOfRun = bench::childFigures(
        program, {QStringLiteral("--form"), form, QStringLiteral("--views"), QString::number(views)}, 2,
        180000, environment);
    if (!figuresOfRun)
        return false;
    figures->ms.push_back(figuresOfRun->at(0));
    figures->kb.push_back(figuresOfRun->at(1));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QString form;
    int views = fragmentCount;
    int rounds = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--form"))
            form = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--views"))
            views = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::clamp(std::atoi(argv[++i]), 1, 20);
    }
    if (!form.isEmpty())
        return runOnce(form, views, argc, argv);

    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList forms{QStringLiteral("richtext"), QStringLiteral("web"), QStringLiteral("web-limited")};
    // Per form: the page with the fragments, and the same page without any (the floor).
    std::map<QString, Figures> full;
    std::map<QString, Figures> floor;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &name : forms) {
            if (!runChild(program, name, fragmentCount, &full[name]) ||
                !runChild(program, name, 0, &floor[name])) {
                std::fprintf(stderr, "bench_fragment_views: the %s run failed\n", qPrintable(name));
                return 2;
            }
        }
    }

    std::printf("\n%d fragments on one page, offscreen, medians of %d rounds\n", fragmentCount, rounds);
    std::printf("%-12s %14s %14s %16s %18s\n", "form", "heights ms", "floor ms", "page MB",
                "added MB per view");
    std::map<QString, double> perView;
    for (const QString &name : forms) {
        const double ms = bench::median(full[name].ms);
        const double floorMs = bench::median(floor[name].ms);
        const double mb = bench::median(full[name].kb) / 1024;
        const double floorMb = bench::median(floor[name].kb) / 1024;
        perView[name] = (mb - floorMb) / fragmentCount;
        std::printf("%-12s %14.1f %14.1f %16.1f %18.2f\n", qPrintable(name), ms, floorMs, mb, perView[name]);
    }
    std::printf("web views against rich-text labels: %.1fx the time, %.1fx the memory per view\n",
                bench::median(full[QStringLiteral("web")].ms) /
                    bench::median(full[QStringLiteral("richtext")].ms),
                perView[QStringLiteral("web")] / std::max(0.01, perView[QStringLiteral("richtext")]));
    const bool withinBudget = perView[QStringLiteral("web")] <= budgetMbPerView;
    const bool limitedWithinBudget = perView[QStringLiteral("web-limited")] <= budgetMbPerView;
    std::printf("budget %.0f MB per view: web views %s, with the renderer limit %s\n", budgetMbPerView,
                withinBudget ? "within" : "over", limitedWithinBudget ? "within" : "over");
    return limitedWithinBudget ? 0 : 1;
}
