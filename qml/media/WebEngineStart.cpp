#include "WebEngineStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QtWebEngineQuick/qquickwebengineprofile.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcWebEngineStart, "velmora.web.start")

namespace WebEngineStart {

void beforeApplication()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qCInfo(lcWebEngineStart) << "Running as root: the web views' sandbox is switched off";
    }
    QtWebEngineQuick::initialize();
}

QQuickWebEngineProfile *profile()
{
    static QPointer<QQuickWebEngineProfile> shared;
    if (!shared) {
        Q_ASSERT(QCoreApplication::instance());
        shared = new QQuickWebEngineProfile(QCoreApplication::instance());
        shared->setStorageName(QStringLiteral("velmora"));
        shared->setOffTheRecord(false);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        shared->setPersistentStoragePath(QDir(data).filePath(QStringLiteral("web")));
        shared->setCachePath(QDir(cache).filePath(QStringLiteral("web")));
    }
    return shared;
}

} // namespace WebEngineStart

QQuickWebEngineProfile *WebProfile::profile() const
{
    return WebEngineStart::profile();
}
