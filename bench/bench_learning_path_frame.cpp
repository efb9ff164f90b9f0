// From the arrival of a learning path's preview reply to the first frame of the enrolled page's learn
// tab, in one process, offscreen: the reply's bytes are decoded into the path and the tab is built and
// drawn with its cards. A path of 500 items runs side by side with one of 5 items (the floor); the large
// path should stay within three times the small one, since the list makes only the cards in view.
// Prints the medians and their ratio.
//
//   bench_learning_path_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "learningpath/LearningPathData.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "state/AppState.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// The preview record of a path of `count` items, courses and activities in turn, some locked.
QByteArray pathReply(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{
            {"id", 5000 + i},
            {"type", i % 3 == 2 ? "learning_activity" : "course"},
            {"due_date", "2027-03-05"},
            {"is_locked", i > 2},
            {"is_completed", false},
            {"days_to_complete", 3},
            {"course_progress", (i * 7) % 101},
            {"type_details", QJsonObject{{"id", 100 + i},
                                         {"name", QStringLiteral("Item %1 of the starter path").arg(i)},
                                         {"type", "self_paced"}}}});
    return QJsonDocument(QJsonObject{{"id", 51},
                                     {"name", "New starter path"},
                                     {"is_enrolled", true},
                                     {"is_mandatory", true},
                                     {"is_available", true},
                                     {"items", items}})
        .toJson(QJsonDocument::Compact);
}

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

// Milliseconds from the reply's bytes to the first frame that shows the first card; negative when it
// takes more than 10 s or fails.
double replyToFrame(QQmlEngine &engine, QQuickWindow &window, const QByteArray &reply)
{
    QElapsedTimer clock;
    clock.start();
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<LearningPathData, AnyError> path = decoder.decode<LearningPathData>(reply);
    if (path.isFailure())
        return -1;
    LearningPathPreviewDetailViewModel viewModel;
    viewModel.handleResult(path.value());
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmora/LearningPathLearnItemsView.qml")));
    std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{QStringLiteral("learningPathPreviewDetailVm"), QVariant::fromValue(&viewModel)},
         {QStringLiteral("learningPathPreviewData"), QVariant::fromValue(path.value())}}));
    auto *item = qobject_cast<QQuickItem *>(view.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(390, 844));
    double elapsed = -1;
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        QQuickItem *card = findItem(item, QStringLiteral("learnCard0"));
        if (card && card->isVisible()) {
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
    QGuiApplication app(argc, argv);
    Console::setSink([](const QString &) {});
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false\nqt.qml.*=false"));
    SettingsStore::standard().setFolder(folder.filePath(QStringLiteral("config")));
    // The learn tab loads its path when it appears: nothing leaves the machine.
    AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
    AppState::shared().setApiPort(9);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();

    const QByteArray large = pathReply(500);
    const QByteArray small = pathReply(5);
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
    std::printf("500 items, reply to the learn tab's first frame: %8.2f ms (median of %d)\n", largeMedian,
                rounds);
    std::printf("5 items, reply to the learn tab's first frame:   %8.2f ms (median of %d)\n", smallMedian,
                rounds);
    std::printf("ratio %.2f (bound 3): %s\n", ratio, ratio <= 3.0 ? "within" : "above");
    return 0;
}
