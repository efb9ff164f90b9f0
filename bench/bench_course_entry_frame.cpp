// From the arrival of a course detail reply to the first frame of the enrolled course screen, in one
// process, offscreen: the reply's bytes are decoded into the detail, the detail view model takes it,
// and the enrolled view is built and drawn with its unit list (the rows in view). A course of 100 units of
// 50 items each runs side by side with one of 5 units of 5 items (the floor); the large course should
// stay within twice the small one. Prints the medians and their ratio.
//
//   bench_course_entry_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"

#include "base/SettingsStore.h"
#include "course/CourseDetailViewModel.h"
#include "course/CourseScreenSamples.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "media/WebEngineStart.h"
#include "state/AppState.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// The reply body of a detail of `units` units with `items` items each, as the server sends it.
QByteArray detailReply(int units, int items)
{
    JSONEncoder encoder;
    encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
    const Result<QByteArray, AnyError> bytes =
        encoder.encode(CourseScreenSamples::detail(true, true, units, items));
    return bytes.isSuccess() ? bytes.value() : QByteArray();
}

// The item of that name in the visual tree under root (a repeater's rows are not its QObject children).
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// Milliseconds from the reply's bytes to the first frame in which the enrolled view shows its unit list;
// negative when it takes more than 10 s or fails.
double replyToFrame(QQmlEngine &engine, QQuickWindow &window, const QByteArray &reply)
{
    QElapsedTimer clock;
    clock.start();
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<CourseDetail, AnyError> detail = decoder.decode<CourseDetail>(reply);
    if (detail.isFailure())
        return -1;
    CourseDetailViewModel viewModel;
    viewModel.showForPreview(CourseDetailViewModel::DetailState::success(detail.value()));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmora/MyCourseDetailView.qml")));
    std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)}}));
    auto *item = qobject_cast<QQuickItem *>(view.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(390, 844));
    const QString firstRow = QStringLiteral("unit0");
    double elapsed = -1;
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (findItem(item, firstRow)) {
            elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    window.update();
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    item->setParentItem(nullptr);
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const int rounds = bench::roundsOption(argc, argv, 15);
    QTemporaryDir folder;
    // The about tab's web views need the web engine started before the application object.
    WebEngineStart::beforeApplication();
    QGuiApplication app(argc, argv);
    Console::setSink([](const QString &) {});
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false\nqt.qml.*=false"));
    SettingsStore::standard().setFolder(folder.filePath(QStringLiteral("config")));
    // Nothing leaves the machine: the view model's unit requests go to a closed local port.
    AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
    AppState::shared().setApiPort(9);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();

    const QByteArray large = detailReply(100, 50);
    const QByteArray small = detailReply(5, 5);
    if (large.isEmpty() || small.isEmpty())
        return 2;
    std::vector<double> largeTimes;
    std::vector<double> smallTimes;
    for (int round = 0; round <= rounds; ++round) {
        const double smallMs = replyToFrame(engine, window, small);
        const double largeMs = replyToFrame(engine, window, large);
        if (smallMs < 0 || largeMs < 0) {
            std::fprintf(stderr, "no frame in round %d\n", round);
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        largeTimes.push_back(largeMs);
        smallTimes.push_back(smallMs);
    }
    const double largeMedian = bench::median(largeTimes);
    const double smallMedian = bench::median(smallTimes);
    const double ratio = smallMedian > 0 ? largeMedian / smallMedian : 0.0;
    std::printf("100 units x 50 items, reply to first frame: %8.2f ms (median of %d)\n", largeMedian, rounds);
    std::printf("5 units x 5 items, reply to first frame:    %8.2f ms (median of %d)\n", smallMedian, rounds);
    std::printf("ratio %.2f (%s 2)\n", ratio, ratio <= 2 ? "within" : "above");
    return 0;
}
