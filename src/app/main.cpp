#include "api/RequestInterceptorService.h"
#include "app/AppDelegate.h"
#include "app/AppIntake.h"
#include "app/PartnerHandOver.h"
#include "app/ProcessOptions.h"
#include "app/ProgramScreens.h"
#include "app/SceneDelegate.h"
#include "app/StandardTour.h"
#include "app/TourRunner.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SecureStore.h"
#include "kit/RequestRunner.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <ctime>
#if defined(__linux__)
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif
#include <functional>
#include <memory>
#include <thread>
#include <utility>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

#if defined(__linux__)
// The program's relocation table (about 1 MiB: every pointer of its read-only data, vtables and meta
// objects) is read once, by the loader, before main() runs; its pages would stay resident for the life
// of the process. They are clean pages of the program file, so they are handed back: should anything
// read them again, they come back from the file.
int releaseRelocationPages(dl_phdr_info *info, size_t, void *)
{
    // The program itself comes first, under an empty name; libraries keep their own tables.
    if (info->dlpi_name && info->dlpi_name[0])
        return 1;
    ElfW(Addr) table = 0;
    size_t size = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type != PT_DYNAMIC)
            continue;
        for (auto *entry = reinterpret_cast<const ElfW(Dyn) *>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_RELA)
                table = entry->d_un.d_ptr;
            else if (entry->d_tag == DT_RELASZ)
                size = entry->d_un.d_val;
        }
    }
    if (!table || !size)
        return 1;
    // The loader may have made the entry an address already.
    if (table < info->dlpi_addr)
        table += info->dlpi_addr;
    // Only whole pages inside a read-only segment of the program.
    const ElfW(Addr) page = ElfW(Addr)(sysconf(_SC_PAGESIZE));
    const ElfW(Addr) from = (table + page - 1) & ~(page - 1);
    const ElfW(Addr) to = (table + size) & ~(page - 1);
    if (to <= from)
        return 1;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        const ElfW(Addr) start = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && !(segment.p_flags & PF_W) && start <= from &&
            to <= start + segment.p_memsz) {
            madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
            break;
        }
    }
    return 1;
}
#endif

// As long as the start-up waits for a secret service to answer.
constexpr int secretsLoadLimitMs = 30000;
// As long as the rest of the start-up waits for the first frame.
constexpr int firstFrameLimitMs = 1000;

// Start-up is measured from outside (bench/bench_first_frame): when the environment variable names a
// file, the monotonic time at which the window's next frame is on screen is written there.
void recordNextFrame(QQuickWindow *window, const char *variable)
{
    const QByteArray record = qgetenv(variable);
    if (record.isEmpty() || !window)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection, record] {
            QObject::disconnect(*connection);
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            QFile file(QString::fromLocal8Bit(record));
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec) + '\n');
        },
        Qt::DirectConnection);
}

// The first frame goes to VELMORA_FIRST_FRAME_RECORD; the first frame of the first screen past the
// splash (the sign-in screens or the signed-in host) to VELMORA_FIRST_SCREEN_RECORD.
void recordFirstScreen(QQuickWindow *window, ContentViewModel *root)
{
    if (!root || qEnvironmentVariableIsEmpty("VELMORA_FIRST_SCREEN_RECORD"))
        return;
    if (root->content() != ContentViewModel::Content::Splash) {
        recordNextFrame(window, "VELMORA_FIRST_SCREEN_RECORD");
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(root, &ContentViewModel::contentChanged, window, [connection, window, root] {
            if (root->content() == ContentViewModel::Content::Splash)
                return;
            QObject::disconnect(*connection);
            recordNextFrame(window, "VELMORA_FIRST_SCREEN_RECORD");
        });
}

// Runs the work once, from the event loop, after the window's first frame is on screen, or after a
// while when a window that is not exposed (started minimised, on another desktop) draws none.
void afterFirstFrame(QQuickWindow *window, std::function<void()> work)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    auto connection = std::make_shared<QMetaObject::Connection>();
    const auto runOnce = [pending, connection] {
        QObject::disconnect(*connection);
        if (!*pending)
            return;
        const std::function<void()> run = std::exchange(*pending, nullptr);
        run();
    };
    *connection =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, runOnce, Qt::QueuedConnection);
    QTimer::singleShot(firstFrameLimitMs, window, runOnce);
}

// Starts reading the secrets and runs the work once they are in memory, or after the time-out in
// which a secret service has to answer; the store is memory-only then.
void afterSecretsLoaded(std::function<void()> work)
{
    SecureStore &secrets = SecureStore::shared();
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    const auto runOnce = [pending] {
        if (!*pending)
            return;
        const std::function<void()> run = std::exchange(*pending, nullptr);
        run();
    };
    QObject::connect(&secrets, &SecureStore::loaded, qApp, runOnce, Qt::QueuedConnection);
    QTimer::singleShot(secretsLoadLimitMs, qApp, runOnce);
    // Signed out, none of the secrets is anyone's: the store need not read the keyring, only know
    // whether one is there.
    if (Auth::hasStoredSession())
        secrets.load();
    else
        secrets.loadForNoSession();
    if (secrets.isLoaded())
        QTimer::singleShot(0, qApp, runOnce);
}

} // namespace

int main(int argc, char *argv[])
{
#if defined(__linux__)
    dl_iterate_phdr(releaseRelocationPages, nullptr);
#endif
    // A normal run writes no debug or info lines, neither the app's nor its libraries' (the web
    // engine's start-up report among them): what stays on is a warning of a real fault. The logging
    // rules of QT_LOGGING_RULES come after these and switch lines back on ("velmora.*=true").
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    if (ProcessOptions::asksForTour(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
    // Chromium takes its settings before the application object exists.
    WebEngineStart::beforeApplication();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("velmora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QGuiApplication::setOrganizationDomain(QStringLiteral("velmora.app"));
    QString error;
    const auto options =
        ProcessOptions::parse(QGuiApplication::arguments(), QProcessEnvironment::systemEnvironment(), &error);
    if (!options) {
        std::fprintf(stderr, "velmora: %s\n", qPrintable(error));
        return 2;
    }
    if (!options->apply(&error)) {
        std::fprintf(stderr, "velmora: %s\n", qPrintable(error));
        return 2;
    }

    // Every validated request carries the signed-in account's token and refreshes it once on a 401.
    RequestInterceptorService::install(Zv());
    // The screens areas build for the registry's kinds, and the landing through which the host shows
    // a pending link. They register when the registry is first asked for a screen: the sign-in screens
    // open none, so a start that stops there reads none of the areas' code for it.
    ScreenRegistry::shared().registerLater(&registerProgramScreens);

    // The stored language's catalogue is in place before the first screen is built; a later switch
    // makes every shown screen look its texts up again.
    LocalizationManager &localization = LocalizationManager::shared();

    if (options->tour) {
        // The tour takes every screen in each of its languages; the learner's own choice comes back after it.
        QList<TourStep> steps = standardTour().steps();
        if (!options->tourAreas.isEmpty()) {
            const QStringList areas = standardTour().areas();
            for (const QString &area : options->tourAreas) {
                if (!areas.contains(area)) {
                    std::fprintf(stderr, "velmora: the tour has no screens of the area %s (it has %s)\n",
                                 qPrintable(area), qPrintable(areas.join(QStringLiteral(", "))));
                    return 2;
                }
            }
            steps.removeIf([&](const TourStep &step) { return !options->tourAreas.contains(step.area); });
        }
        // The tour's screens keep their secrets in memory: a tour reads and writes nothing of the
        // learner's keychain.
        MemorySecureStore tourSecrets;
        SecureStore::setShared(&tourSecrets);
        const SelectedLanguage chosen = localization.language();
        const int result = TourRunner::run(steps, *options->tour, options->tourLanguages,
                                           options->loopbackStandIn ? TourRunner::Server::absent
                                                                    : TourRunner::Server::given);
        localization.setLanguage(chosen);
        SecureStore::setShared(nullptr);
        return result;
    }
    if (options->gallery) {
        // The gallery switches languages page by page; the learner's own choice comes back after it.
        const SelectedLanguage chosen = localization.language();
        const int result =
            TourRunner::run(standardTour().steps(QStringLiteral("components")), *options->gallery);
        localization.setLanguage(chosen);
        return result;
    }

    // Links, pushes and shared items from outside: a running app takes them over, else this one does.
    int handOverExit = 0;
    if (AppIntake::handOverToRunningApp(*options, &handOverExit))
        return handOverExit;

    // Made once the first frame is on screen, and gone after the window and its roots.
    std::unique_ptr<AppDelegate> appDelegate;
    std::unique_ptr<AppIntake> intake;
    std::unique_ptr<PartnerHandOver> partnerHandOver;

    // The first frame is the splash alone: it needs the catalogue (for the version) and Qt Quick, and
    // nothing else of the start-up.
    QQmlEngine engine;
    // The first text the app draws makes Qt read the system's font configuration and list every font,
    // a few milliseconds: a worker does that once the first frame is on screen (the splash draws no
    // text), so the sign-in screens find the fonts listed. The font database is thread-safe; whichever
    // comes first fills it, the other waits for it. Started before the first frame, the worker only
    // delayed it: a new thread first runs on its parent's core, and the scheduler leaves it there for
    // the first milliseconds.
    std::jthread fontWarmUp;
    QObject::connect(&localization, &LocalizationManager::retranslate, &engine, &QQmlEngine::retranslate);
    engine.addImportPath(QStringLiteral("qrc:/"));
    SceneDelegate scene(engine);
    QString sceneError;
    if (!scene.showSplash(&sceneError)) {
        std::fprintf(stderr, "velmora: %s\n", qPrintable(sceneError));
        return 1;
    }
    QQuickWindow *window = scene.window();
    recordNextFrame(window, "VELMORA_FIRST_FRAME_RECORD");

    if (options->screenshot) {
        // The first screen is the splash: its picture is taken as soon as it is on screen.
        const QString path = QFileInfo(*options->screenshot).absoluteFilePath();
        afterFirstFrame(window, [window, path] {
            const bool saved = window->grabWindow().save(path);
            std::fprintf(saved ? stdout : stderr,
                         saved ? "Saved the first screen to %s\n" : "Could not save %s\n",
                         qPrintable(QDir::toNativeSeparators(path)));
            QCoreApplication::exit(saved ? 0 : 1);
        });
        return app.exec();
    }

    // The rest of the start-up, in this order, once the splash is on screen: the secrets are in memory
    // before the root decides between the sign-in screens and the signed-in host (without a secret
    // service the store turns memory-only and the root tells the learner); the delegate's launch; the
    // intake; then the root, whose splash lasts while the screens it leads to load; then, signed in,
    // the object store.
    const auto launch = [&] {
        appDelegate = std::make_unique<AppDelegate>();
        AppDelegate::setShared(appDelegate.get());
        appDelegate->didFinishLaunching();
        QObject::connect(&app, &QGuiApplication::applicationStateChanged, appDelegate.get(),
                         [delegate = appDelegate.get()](Qt::ApplicationState state) {
                             if (state == Qt::ApplicationActive)
                                 delegate->applicationDidBecomeActive();
                         });
        // The window may have become active before the delegate was there to hear it.
        if (QGuiApplication::applicationState() == Qt::ApplicationActive)
            appDelegate->applicationDidBecomeActive();
        intake = std::make_unique<AppIntake>();
        // Joined before the intake starts, so a partner URL on the command line already reaches the list.
        partnerHandOver = std::make_unique<PartnerHandOver>(*intake, KeychainViewModel::sharedInstance());
        intake->start(*options);

        QString rootError;
        if (!scene.sceneWillConnect(&rootError)) {
            std::fprintf(stderr, "velmora: %s\n", qPrintable(rootError));
            QCoreApplication::exit(1);
            return;
        }
        RootRebuilder::setShared(&scene);
        // The object store opens once, before the signed-in host: now when the learner is signed in,
        // else when they sign in (the root opens it then); its owners create their tables as they join.
        if (scene.root()->authViewModel() && scene.root()->authViewModel()->isUserLoggedIn())
            appDelegate->persistentContainer();
        recordFirstScreen(window, scene.root());
    };
    afterFirstFrame(window, [&fontWarmUp, launch] {
        fontWarmUp = std::jthread([] { QFontDatabase::families(); });
        afterSecretsLoaded(launch);
    });
    return app.exec();
}
