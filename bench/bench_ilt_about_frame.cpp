// From the arrival of an enrolled instructor-led course's detail reply to the first frame of its about
// tab, in one process, offscreen: the reply's bytes are decoded into the detail and the tab is built and
// drawn with the prerequisite and session cards in view. A course of 50 sessions and 50 published
// prerequisites runs side by side with one of 1 session and 1 prerequisite (the floor). Prints the
// medians, the spread and the ratio of the medians.
//
//   bench_ilt_about_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"
#include "ScreenBench.h"
#include "base/SettingsStore.h"
#include "course/CourseDetailViewModel.h"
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

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// The reply body of a detail with `sessions` sessions and `prerequisites` prerequisites.
QByteArray detailReply(int sessions, int prerequisites)
{
    CourseDetail detail;
    detail.id = 151;
    detail.name = QStringLiteral("Prerequisite class: safety leadership");
    detail.isAvailable = true;
    detail.startDate = QStringLiteral("2027-08-10");
    detail.endDate = QStringLiteral("2027-08-17");
    detail.instructors = QList<Instructor>{Instructor{2, QStringLiteral("Kwame Asante"), std::nullopt,
                                                      QStringLiteral("Warehouse safety officer.")}};
    QList<Prerequisite> needed;
    for (int i = 0; i < prerequisites; ++i) {
        Prerequisite prerequisite;
        prerequisite.id = i + 1;
        prerequisite.prerequisiteId = 1000 + i;
        prerequisite.isMandatory = i % 2 == 0;
        prerequisite.prerequisiteName = QStringLiteral("Prerequisite %1").arg(i + 1);
        prerequisite.status = QStringLiteral("Yet to start");
        prerequisite.isPublished = true;
        needed.append(prerequisite);
    }
    detail.prerequisites = needed;
    detail.hasPrerequisites = true;
    detail.tags = {QStringLiteral("classroom"), QStringLiteral("warehouse")};
    detail.enrollmentType = QStringLiteral("self");
    for (int i = 0; i < sessions; ++i)
        detail.batchSessionSummary.append(
            ILTSession{QStringLiteral("Session %1").arg(i + 1),
                       QStringLiteral("2027-08-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                       QStringLiteral("08:00"), QStringLiteral("11:30"), std::nullopt, std::nullopt,
                       QStringLiteral("Oslo Training Centre"), std::nullopt, true});
    JSONEncoder encoder;
    encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
    const Result<QByteArray, AnyError> bytes = encoder.encode(detail);
    return bytes.isSuccess() ? bytes.value() : QByteArray();
}

// Milliseconds from the reply's bytes to the first frame of the tab's content: the course name and the
// first prerequisite card on screen, and the un-enrol button made (below the fold for a long batch, as
// the tab builds only the cards in view); negative when it takes more than 10 s or fails.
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
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmora/InstructorLedAboutView.qml")));
    std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)},
         {QStringLiteral("courseDetail"), QVariant::fromValue(detail.value())}}));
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
        QQuickItem *button = bench::findItem(item, QStringLiteral("unenrollButton"));
        if (button && button->isVisible() &&
            bench::onScreen(bench::findItem(item, QStringLiteral("name")), window) &&
            bench::onScreen(bench::findItem(item, QStringLiteral("prerequisiteViewNew")), window)) {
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
    // The descriptions are web views: the web engine starts before the application object.
    WebEngineStart::beforeApplication();
    QGuiApplication app(argc, argv);
    Console::setSink([](const QString &) {});
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false\nqt.qml.*=false"));
    SettingsStore::standard().setFolder(folder.filePath(QStringLiteral("config")));
    // Nothing leaves the machine.
    AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
    AppState::shared().setApiPort(9);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();

    const QByteArray large = detailReply(50, 50);
    const QByteArray small = detailReply(1, 1);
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
    const auto [largeMin, largeMax] = std::minmax_element(largeTimes.begin(), largeTimes.end());
    const auto [smallMin, smallMax] = std::minmax_element(smallTimes.begin(), smallTimes.end());
    const double largeMedian = bench::median(largeTimes);
    const double smallMedian = bench::median(smallTimes);
    const double ratio = smallMedian > 0 ? largeMedian / smallMedian : 0.0;
    std::printf("50 sessions, 50 prerequisites, reply to first frame: %8.2f ms (median of %d)\n", largeMedian,
                rounds);
    std::printf("1 session, 1 prerequisite, reply to first frame:     %8.2f ms (median of %d)\n", smallMedian,
                rounds);
    std::printf("  large min %.2f, max %.2f; small min %.2f, max %.2f ms\n", *largeMin, *largeMax, *smallMin,
                *smallMax);
    std::printf("ratio %.2f\n", ratio);
    return 0;
}
