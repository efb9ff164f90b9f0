#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
#include <QtWebEngineQuick/qquickwebengineprofile.h>

// QtWebEngine's start for every process that shows a web view: the app, the tour and the QML test
// runners. Chromium reads its settings once, before the application object exists.
namespace WebEngineStart {

// Call first in main(), before the application object. Switches Chromium's sandbox off only when
// the process runs as root (a CI container cannot start it then), and says so in the log.
void beforeApplication();

// The one named profile of the app's web views: its storage and cache live under the app's own data
// and cache folders. Made on first use, after the application object; it lives as long as that.
QQuickWebEngineProfile *profile();

} // namespace WebEngineStart

// The profile for QML: every web view of the app sets `profile: WebProfile.profile`.
class WebProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile CONSTANT)

public:
    explicit WebProfile(QObject *parent = nullptr) : QObject(parent) {}
    QQuickWebEngineProfile *profile() const;
};
