#pragma once

#include "app/ContentViewModel.h"
#include "base/RootRebuilder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

class QQmlComponent;
class QQmlEngine;

// Owns the app's one window and its root. Connecting builds the window and the first root; a root
// rebuild puts a new root (new screens, new per-root view models) into the same window while the
// process-wide singletons live on.
//
// At start the app shows the window with the splash alone first (showSplash) and puts the first root
// in (setContentViewAsRoot) once the secrets, the local database and the intake are ready. With a
// root in place, the screens of the side it lands on (the sign-in screens or the signed-in host) load
// in the background while its splash shows; a signed-out root loads the host once a sign-in is under way.
class SceneDelegate : public QObject, public RootRebuilder {
    Q_OBJECT

public:
    // The engine outlives the delegate.
    explicit SceneDelegate(QQmlEngine &engine, QObject *parent = nullptr);
    ~SceneDelegate() override;

    // Builds the window and its first root; false with the reason when the screens do not load. The
    // local entry point hands partner opening URLs and a launching link over beside this call.
    bool sceneWillConnect(QString *error = nullptr);
    // Builds the window with the splash and no root: the first frame, before the root's view models
    // exist. The first root replaces the splash. False with the reason when the window does not load.
    bool showSplash(QString *error = nullptr);
    // Replaces the root; before the window exists nothing happens. Every root finds the intake's link
    // holder and share response, so a link or shared item that came in survives the rebuild.
    void setContentViewAsRoot() override;

    QQuickWindow *window() const { return m_window; }
    ContentViewModel *root() const { return m_root; }
    QQuickItem *rootItem() const { return m_rootItem; }
    // The window's own splash until the first root replaces it; null otherwise.
    QQuickItem *splashItem() const { return m_splashItem; }
    // The screens loading in the background or loaded, in the order they were asked for.
    const QList<QQmlComponent *> &preloadedScreens() const { return m_preloads; }
    // How many roots the window has had.
    int rootCount() const { return m_rootCount; }

signals:
    void rootReplaced();

private:
    bool createWindow(QString *error);
    bool installRoot(QString *error);
    void preloadScreens();
    void preload(const QString &screen);

    QQmlEngine &m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<ContentViewModel> m_root;
    QPointer<QQuickItem> m_rootItem;
    QPointer<QQuickItem> m_splashItem;
    QList<QQmlComponent *> m_preloads;
    int m_rootCount = 0;
};
