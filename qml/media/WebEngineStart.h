#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// QtWebEngine's start for every process that shows a web view: the app, the tour and the QML test
// runners. Chromium reads its settings once, before the application object exists.
//
// The program does not link QtWebEngine: its libraries are large, and loading them cost every start
// about 20 ms before the first frame. QtWebEngine's QML module loads them the first time a
// screen with a web view is built.
namespace WebEngineStart {

// Call first in main(), before the application object. Prepares what QtWebEngine needs of the
// application when it is loaded later (one OpenGL context shared by every window, a scene graph
// QtWebEngine can draw into), and switches Chromium's sandbox off only when the process runs as
// root (a CI container cannot start it then), and says so in the log.
void beforeApplication();

// The one named profile of the app's web views (a WebEngineProfile): its storage and cache live
// under the app's own data and cache folders. Made on first use through the given engine, after the
// application object; it lives as long as that. Null when QtWebEngine cannot be loaded.
QObject *profile(QQmlEngine *engine);

} // namespace WebEngineStart

// The profile for QML: every web view of the app sets `profile: WebProfile.profile`.
class WebProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *profile READ profile CONSTANT)

public:
    explicit WebProfile(QObject *parent = nullptr) : QObject(parent) {}
    QObject *profile() const;
};
