#include "api/RequestInterceptorService.h"
#include "app/AppIntake.h"
#include "app/ProcessOptions.h"
#include "app/TourRegistry.h"
#include "app/TourRunner.h"
#include "kit/Service.h"
#include "ui/LocalizationManager.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

int main(int argc, char *argv[])
{
    if (ProcessOptions::asksForTour(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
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

    // The stored language's catalogue is in place before the first screen is built; a later switch
    // makes every shown screen look its texts up again.
    LocalizationManager &localization = LocalizationManager::shared();

    if (options->tour)
        return TourRunner::run(TourRegistry::standard().steps(), *options->tour);
    if (options->gallery) {
        // The gallery switches languages page by page; the learner's own choice comes back after it.
        const SelectedLanguage chosen = localization.language();
        const int result =
            TourRunner::run(TourRegistry::standard().steps(QStringLiteral("components")), *options->gallery);
        localization.setLanguage(chosen);
        return result;
    }

    // Links, pushes and shared items from outside: a running app takes them over, else this one does.
    int handOverExit = 0;
    if (AppIntake::handOverToRunningApp(*options, &handOverExit))
        return handOverExit;
    AppIntake intake;
    intake.start(*options);

    QQmlApplicationEngine engine;
    QObject::connect(&localization, &LocalizationManager::retranslate, &engine, &QQmlEngine::retranslate);
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Velmora/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (options->screenshot) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        const QString path = QFileInfo(*options->screenshot).absoluteFilePath();
        QTimer::singleShot(500, &app, [window, path] {
            const bool saved = window && window->grabWindow().save(path);
            std::fprintf(saved ? stdout : stderr,
                         saved ? "Saved the first screen to %s\n" : "Could not save %s\n",
                         qPrintable(QDir::toNativeSeparators(path)));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
