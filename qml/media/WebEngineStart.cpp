#include "WebEngineStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>

#include <unistd.h>
#include <utility>

Q_LOGGING_CATEGORY(lcWebEngineStart, "velmora.web.start", QtWarningMsg)

namespace WebEngineStart {

namespace {
// Said when the web views start, not here: the first log line sets up Qt's logging, which the first
// frame does not need.
bool sandboxSwitchedOff = false;
} // namespace

void beforeApplication()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        sandboxSwitchedOff = true;
    }
    // What QtWebEngine's own start would do here: the application makes one OpenGL context that the
    // windows and Chromium share, and the scene graph runs on OpenGL (or Vulkan, or in software).
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const auto api = QQuickWindow::graphicsApi();
    if (api != QSGRendererInterface::OpenGLRhi && api != QSGRendererInterface::Vulkan &&
        api != QSGRendererInterface::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
}

QObject *profile(QQmlEngine *engine)
{
    static QPointer<QObject> shared;
    if (shared || !engine)
        return shared;
    Q_ASSERT(QCoreApplication::instance());
    if (std::exchange(sandboxSwitchedOff, false))
        qCInfo(lcWebEngineStart) << "Running as root: the web views' sandbox is switched off";
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Built through QML, so that QtWebEngine is loaded only now.
    QQmlComponent component(engine);
    component.setData("import QtWebEngine\nWebEngineProfile {}\n", QUrl());
    QObject *made = component.createWithInitialProperties({
        {QStringLiteral("storageName"), QStringLiteral("velmora")},
        {QStringLiteral("offTheRecord"), false},
        {QStringLiteral("persistentStoragePath"), QDir(data).filePath(QStringLiteral("web"))},
        {QStringLiteral("cachePath"), QDir(cache).filePath(QStringLiteral("web"))},
    });
    if (!made) {
        qCWarning(lcWebEngineStart) << "The web views' profile could not be made:" << component.errorString();
        return nullptr;
    }
    // It outlives the engine that made it (the tour and the gallery make one engine per language).
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    made->setParent(QCoreApplication::instance());
    shared = made;
    return shared;
}

} // namespace WebEngineStart

QObject *WebProfile::profile() const
{
    return WebEngineStart::profile(qmlEngine(this));
}
