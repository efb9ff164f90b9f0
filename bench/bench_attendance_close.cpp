// From the tap on a check-in page's close button to the fresh root's first frame, in one process,
// offscreen, against a floor run side by side: a plain rebuild of the root through the same scene (no
// flags, no link) to its first frame. Each round lands a session-attendance link of the learner's web
// site on the signed-in host, confirms it (a link without an id: nothing is sent, the invalid page
// shows), taps close and times until the new root's frame. After the rounds it checks that no object
// of an old root is alive: every earlier root's view model, screens and check-in view models are gone.
// Prints the medians and their ratio; exits 3 when an old root's object outlived it.
//
//   bench_attendance_close [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"

#include "SharedOverride.h"
#include "app/AppIntake.h"
#include "app/ContentViewModel.h"
#include "app/ProcessOptions.h"
#include "app/SceneDelegate.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "feedback/AttendanceViewModel.h"
#include "feedback/FeedbackPages.h"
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
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

QQuickItem *findItem(QQuickItem *from, const QString &name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// Runs the event loop until `done` holds; false after 10 s.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Milliseconds from `act` to the first frame the window swaps after the scene has a new root;
// negative after 10 s.
double untilNewRootsFrame(SceneDelegate &scene, const std::function<void()> &act)
{
    const int roots = scene.rootCount();
    QEventLoop loop;
    double elapsed = -1;
    QElapsedTimer clock;
    QObject::connect(scene.window(), &QQuickWindow::frameSwapped, &loop, [&] {
        if (scene.rootCount() > roots && elapsed < 0) {
            elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    clock.start();
    act();
    scene.window()->update();
    if (elapsed < 0) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return elapsed;
}

// Lets the objects an old root left for deletion go.
void settleDeletions()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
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
    MemorySecureStore secrets;
    SharedOverride<SecureStore> sharedSecrets(secrets);
    secrets.load();
    ManualClock clock;
    SharedOverride<Clock> sharedClock(clock);

    // Accepts every connection and never answers: the host's own calls stay held.
    QTcpServer holder;
    std::vector<std::unique_ptr<QTcpSocket>> held;
    if (!holder.listen(QHostAddress::LocalHost))
        return 2;
    QObject::connect(&holder, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = holder.nextPendingConnection())
            held.emplace_back(socket);
    });
    AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
    AppState::shared().setApiPort(holder.serverPort());
    const QString site = QStringLiteral("https://127.0.0.1:%1").arg(holder.serverPort());
    SettingsStore::standard().setValue(StoredKeys::baseUrl(), site);
    User learner;
    learner.firstName = QStringLiteral("Ana");
    learner.email = QStringLiteral("ana.lindqvist@fjordline.example");
    learner.token = QStringLiteral("bench-held-token");
    Auth::setUser(learner);

    LinkLanding::registerScreen(ScreenRegistry::shared());
    FeedbackPages::registerAttendance(ScreenRegistry::shared());
    AppIntake intake(folder.filePath(QStringLiteral("data")));
    intake.start(ProcessOptions{});

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    SceneDelegate scene(engine);
    QString error;
    if (!scene.sceneWillConnect(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    RootRebuilder::setShared(&scene);
    scene.window()->resize(390, 844);
    scene.window()->show();

    // The root on its signed-in host, past the splash.
    const auto onHost = [&] {
        clock.advance(ContentViewModel::splashMilliseconds);
        return waitFor([&] { return findItem(scene.rootItem(), QStringLiteral("signedInHost")) != nullptr; });
    };
    if (!onHost()) {
        std::fprintf(stderr, "no signed-in host\n");
        return 2;
    }

    std::vector<QPointer<QObject>> oldObjects;
    std::vector<double> closing;
    std::vector<double> floor;
    for (int round = 0; round <= rounds; ++round) {
        oldObjects.emplace_back(scene.root());
        oldObjects.emplace_back(scene.rootItem());
        const double floorMs = untilNewRootsFrame(scene, [&] { scene.setContentViewAsRoot(); });
        if (floorMs < 0 || !onHost()) {
            std::fprintf(stderr, "no plain rebuild in round %d\n", round);
            return 2;
        }

        intake.linkNavigation().handleDeepLinking(QUrl(site + QStringLiteral("/session-attendance?id=0")));
        QQuickItem *confirm = nullptr;
        if (!waitFor(
                [&] { return (confirm = findItem(scene.rootItem(), QStringLiteral("confirmButton"))); })) {
            std::fprintf(stderr, "no confirmation in round %d\n", round);
            return 2;
        }
        QMetaObject::invokeMethod(confirm, "action");
        QQuickItem *close = nullptr;
        if (!waitFor([&] { return (close = findItem(scene.rootItem(), QStringLiteral("closeButton"))); })) {
            std::fprintf(stderr, "no result page in round %d\n", round);
            return 2;
        }
        oldObjects.emplace_back(scene.root());
        oldObjects.emplace_back(scene.rootItem());
        for (AttendanceViewModel *checkIn : scene.rootItem()->findChildren<AttendanceViewModel *>())
            oldObjects.emplace_back(checkIn);
        const double closeMs = untilNewRootsFrame(scene, [&] { QMetaObject::invokeMethod(close, "action"); });
        if (closeMs < 0 || !onHost()) {
            std::fprintf(stderr, "no fresh root after close in round %d\n", round);
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        closing.push_back(closeMs);
        floor.push_back(floorMs);
    }
    settleDeletions();
    int alive = 0;
    for (const QPointer<QObject> &object : oldObjects)
        alive += !object.isNull();

    const double closeMedian = bench::median(closing);
    const double floorMedian = bench::median(floor);
    std::printf("close tap to the fresh root's frame: %8.2f ms (median of %d)\n", closeMedian, rounds);
    std::printf("plain root rebuild to its frame:     %8.2f ms (median of %d)\n", floorMedian, rounds);
    std::printf("ratio %.2f\n", floorMedian > 0 ? closeMedian / floorMedian : 0.0);
    std::printf("objects of old roots still alive: %d of %zu\n", alive, oldObjects.size());
    RootRebuilder::setShared(nullptr);
    return alive == 0 ? 0 : 3;
}
