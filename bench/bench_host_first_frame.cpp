// The signed-in host's first frame against the signed-out root's, in one process, offscreen, in
// alternating rounds so that the noise of a shared machine falls on both. Each run makes the root
// (ContentView with its ContentViewModel) in a fresh window and engine, lands it on the signed-in host
// or on the signed-out root, and is timed from just before the root is made to the window's first
// frameSwapped. The host's appearance calls go to a loopback port that accepts and never answers, so
// every reply is held: the host's first frame must not wait for them. Prints the medians and their
// ratio; exits 1 when the host takes more than 1.5 times the signed-out root.
//
//   bench_host_first_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"

#include "SharedOverride.h"
#include "api/ApiEndpoint.h"
#include "app/ContentViewModel.h"
#include "auth/AuthViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// Milliseconds from making the root to its first frame; negative when no frame came within 10 s.
double firstFrameMs(bool signedIn)
{
    QElapsedTimer clock;
    clock.start();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    ContentViewModel model;
    model.authViewModel()->setIsUserLoggedIn(signedIn);
    model.setShowMainContentView(true);
    QQuickWindow window;
    window.resize(390, 844);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmora/ContentView.qml")));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}}));
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(390, 844));
    QEventLoop loop;
    double elapsed = -1;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (elapsed < 0)
            elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const int rounds = bench::roundsOption(argc, argv, 15);
    QGuiApplication app(argc, argv);
    Console::setSink([](const QString &) {});

    QTemporaryDir profile;
    SettingsStore::standard().setFolder(profile.path());
    MemorySecureStore secrets;
    SharedOverride<SecureStore> sharedSecrets(secrets);
    secrets.load();
    ManualClock stillClock;
    SharedOverride<Clock> sharedClock(stillClock);

    // Accepts every connection and never answers: the host's calls stay held.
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
    ApiEndpoint::shared().moveTo(QStringLiteral("127.0.0.1"), holder.serverPort());
    User learner;
    learner.firstName = QStringLiteral("Ana");
    learner.lastName = QStringLiteral("Lindqvist");
    learner.email = QStringLiteral("ana.lindqvist@fjordline.example");
    learner.token = QStringLiteral("bench-held-token");
    Auth::setUser(learner);

    std::vector<double> host;
    std::vector<double> signedOut;
    for (int round = 0; round <= rounds; ++round) {
        const double hostMs = firstFrameMs(true);
        const double signedOutMs = firstFrameMs(false);
        if (hostMs < 0 || signedOutMs < 0) {
            std::fprintf(stderr, "no first frame in round %d\n", round);
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        host.push_back(hostMs);
        signedOut.push_back(signedOutMs);
    }
    const double hostMedian = bench::median(host);
    const double signedOutMedian = bench::median(signedOut);
    const double ratio = hostMedian / signedOutMedian;
    std::printf("signed-in host first frame:   %8.2f ms (median of %d)\n", hostMedian, rounds);
    std::printf("signed-out root first frame:  %8.2f ms (median of %d)\n", signedOutMedian, rounds);
    std::printf("host / signed-out ratio:      %8.2f (bound 1.5)\n", ratio);
    return ratio <= 1.5 ? 0 : 1;
}
