// From a link handed over through the local entry point to the first frame of the host's landing, in
// one process, offscreen, against a floor run side by side: the hand-over of a link of a server the
// app does not know (refused after the same socket round trip) followed by one frame of the same
// window. Each round hands a fresh event link to the signed-in host view and times until the frame in
// which the landing's destination is on screen. Prints the medians and their ratio.
//
//   bench_link_landing_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"

#include "app/AppIntake.h"
#include "app/LocalEntryPoint.h"
#include "app/MainViewModel.h"
#include "app/ProcessOptions.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "shell/LinkLanding.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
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
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// Hands the link over from another thread (the hand-over blocks until the app answers) and runs the
// event loop until `done` holds in a swapped frame; milliseconds, negative after 10 s.
double handOverUntilFrame(QQuickWindow &window, const QString &link, const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    double elapsed = -1;
    bool answered = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (answered && done()) {
            elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    std::thread client([&] {
        LocalEntryPoint::handOver({LocalEntryPoint::Message::Kind::url, link.toUtf8()});
        QMetaObject::invokeMethod(&window, [&] {
            answered = true;
            window.update();
        });
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    client.join();
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const int rounds = bench::roundsOption(argc, argv, 15);
    QTemporaryDir folder;
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QGuiApplication app(argc, argv);
    Console::setSink([](const QString &) {});
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));
    SettingsStore::standard().setFolder(folder.filePath(QStringLiteral("config")));
    SettingsStore::standard().setValue(StoredKeys::baseUrl(), QStringLiteral("https://127.0.0.1:9"));
    AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
    AppState::shared().setApiPort(9);

    LinkLanding::registerScreen(ScreenRegistry::shared());
    ScreenRegistry::shared().registerKind(ScreenKind::eventPreview,
                                          QUrl(QStringLiteral("qrc:/Velmora/TourScreenDouble.qml")));
    AppIntake intake(folder.filePath(QStringLiteral("data")));
    intake.start(ProcessOptions{});
    if (!intake.entryPoint().isListening())
        return 2;

    MainViewModel main;
    AuthViewModel auth;
    SignedInHost host(main, auth, nullptr, &intake.linkNavigation());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(390, 844);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
    std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{QStringLiteral("host"), QVariant::fromValue(&host)}, {QStringLiteral("runsStartUp"), false}}));
    auto *item = qobject_cast<QQuickItem *>(view.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(390, 844));
    window.show();

    const auto landed = [&] {
        auto *destination = view->findChild<QQuickItem *>(QStringLiteral("landingDestination"));
        return destination && destination->property("screen").value<QQuickItem *>() != nullptr;
    };
    std::vector<double> landing;
    std::vector<double> floor;
    for (int round = 0; round <= rounds; ++round) {
        intake.linkNavigation().clear();
        const double floorMs = handOverUntilFrame(
            window,
            QStringLiteral("https://elsewhere.example.org/home/events/browse?event=%1").arg(round + 1),
            [] { return true; });
        const double landingMs = handOverUntilFrame(
            window, QStringLiteral("https://127.0.0.1:9/home/events/browse?event=%1").arg(round + 1), landed);
        if (floorMs < 0 || landingMs < 0) {
            std::fprintf(stderr, "no frame in round %d\n", round);
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        landing.push_back(landingMs);
        floor.push_back(floorMs);
    }
    const double landingMedian = bench::median(landing);
    const double floorMedian = bench::median(floor);
    std::printf("link to the landing's first frame: %8.2f ms (median of %d)\n", landingMedian, rounds);
    std::printf("refused link and one frame:        %8.2f ms (median of %d)\n", floorMedian, rounds);
    std::printf("ratio %.2f\n", floorMedian > 0 ? landingMedian / floorMedian : 0.0);
    return 0;
}
