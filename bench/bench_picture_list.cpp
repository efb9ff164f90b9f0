// A list of 200 remote pictures scrolled from top to bottom, offscreen, a screen at a time: each step
// waits until every row on screen shows its picture and draws a frame. The pictures come from a local
// HTTPS server through the screens' remote picture view (a fresh address each run, so every run
// fetches, decodes and caches them all); the floor is the same list over one picture already decoded.
// Both run side by side in one process, interleaved; the ratio of their medians is what a change to
// the picture road must keep.
//
//   bench_picture_list [--benchmark_repetitions=N]

#include "BenchFigures.h"
#include "TestCertificates.h"
#include "TestHttpsServer.h"

#include "base/SettingsStore.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int pictureCount = 200;
constexpr QSize pictureSize(600, 300);

const QByteArray page = R"(
import QtQuick
import Velmora
ListView {
    id: list
    property bool remote: true
    property string base
    property var decoded
    model: 200
    // True when every row on screen shows its picture.
    function settled() {
        const first = indexAt(0, contentY)
        const last = indexAt(0, contentY + height - 1)
        for (let i = first; i <= (last < 0 ? count - 1 : last); ++i) {
            const row = itemAtIndex(i)
            if (!row || !row.ready)
                return false
        }
        return true
    }
    delegate: Loader {
        id: row
        required property int index
        width: list.width
        height: 150
        readonly property bool ready: item !== null && item.ready
        sourceComponent: list.remote ? remoteRow : decodedRow
        Component {
            id: remoteRow
            RemoteImage {
                url: list.base + row.index + ".png"
                readonly property bool ready: picture.loaded
            }
        }
        Component {
            id: decodedRow
            Item {
                readonly property bool ready: true
                implicitWidth: 300
                implicitHeight: 150
                clip: true
                PictureItem {
                    anchors.fill: parent
                    image: list.decoded
                    fillMode: PictureItem.PreserveAspectCrop
                }
                Rectangle {
                    anchors.fill: parent
                    color: "black"
                    opacity: 0.5
                }
            }
        }
    }
}
)";

QByteArray pictureBytes(int index)
{
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 37) % 360, 160, 220));
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(40, 40), QSize(200 + index % 100, 120)), Qt::white);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Fixture {
    TestHttpsServer server;
    std::vector<QByteArray> pictures;
    QImage decoded;
    QString pageFile;
    int run = 0;
};

Fixture *fixture = nullptr;

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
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

void scroll(benchmark::State &state, bool remote)
{
    for (auto _ : state) {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQuickView view(&engine, nullptr);
        view.resize(390, 844);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        fixture->server.clearRequests();
        const QString base =
            QStringLiteral("%1/run%2/pic-").arg(fixture->server.baseUrl()).arg(++fixture->run);
        view.setInitialProperties({{QStringLiteral("remote"), remote},
                                   {QStringLiteral("base"), base},
                                   {QStringLiteral("decoded"), fixture->decoded}});
        const auto start = std::chrono::steady_clock::now();
        view.setSource(QUrl::fromLocalFile(fixture->pageFile));
        QQuickItem *list = view.rootObject();
        if (!list) {
            for (const QQmlError &error : view.errors())
                std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
            state.SkipWithError("the list did not load");
            return;
        }
        view.show();
        const qreal end = qreal(pictureCount) * 150 - view.height();
        for (qreal y = 0;; y = std::min(end, y + view.height())) {
            list->setProperty("contentY", y);
            const bool settled = waitFor(
                [&] {
                    QVariant done;
                    QMetaObject::invokeMethod(list, "settled", Q_RETURN_ARG(QVariant, done));
                    return done.toBool();
                },
                30000);
            if (!settled) {
                state.SkipWithError("the rows on screen did not show their pictures");
                return;
            }
            benchmark::DoNotOptimize(view.grabWindow());
            if (y >= end)
                break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The rows the list let go are deleted later; no event loop runs here to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ScrollDecodedPictures(benchmark::State &state)
{
    scroll(state, false);
}

void BM_ScrollRemotePictures(benchmark::State &state)
{
    scroll(state, true);
}

BENCHMARK(BM_ScrollDecodedPictures)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollRemotePictures)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // A throw-away home: the picture caches on disk and the settings land there, and the test
    // certificate authority is made there unless the tests' one is given.
    QTemporaryDir scratch;
    if (!bench::useTestCertificates(scratch, VELMORA_MAKE_TEST_ENV, "bench_picture_list"))
        return 2;
    qputenv("XDG_CACHE_HOME", scratch.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("HOME", scratch.filePath(QStringLiteral("home")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");

    QGuiApplication app(argc, argv);
    SettingsStore::standard().setFolder(scratch.filePath(QStringLiteral("settings")));
    Fixture shared;
    fixture = &shared;
    for (int i = 0; i < pictureCount; ++i)
        shared.pictures.push_back(pictureBytes(i));
    shared.decoded = QImage::fromData(shared.pictures.front());
    QString failure;
    if (!TestHttpsServer::trustTestCa(&failure) || !shared.server.start(&failure)) {
        std::fprintf(stderr, "bench_picture_list: %s\n", qPrintable(failure));
        return 2;
    }
    shared.server.setResponder([](const RecordedRequest &request) {
        const QByteArray path = request.path();
        const int at = path.lastIndexOf("pic-");
        bool ok = false;
        const int index = at < 0 ? -1 : path.mid(at + 4, path.size() - at - 8).toInt(&ok);
        if (!ok || index < 0 || index >= pictureCount)
            return TestResponse::empty(404);
        return TestResponse::text(200, fixture->pictures[std::size_t(index)], "image/png");
    });
    QFile file(scratch.filePath(QStringLiteral("PictureList.qml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(page) < 0)
        return 2;
    file.close();
    shared.pageFile = file.fileName();

    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.median("BM_ScrollDecodedPictures");
    const double remote = reporter.median("BM_ScrollRemotePictures");
    if (floor > 0)
        std::printf(
            "Scroll through %d pictures, median: remote %.1f ms, already decoded %.1f ms; ratio %.2f\n",
            pictureCount, remote, floor, remote / floor);
    benchmark::Shutdown();
    return 0;
}
