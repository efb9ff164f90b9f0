#pragma once

#include "app/ContentViewModel.h"
#include "base/RootRebuilder.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

class QQmlEngine;

// Owns the app's one window and its root. Connecting builds the window and the first root; a root
// rebuild puts a new root (new screens, new per-root view models) into the same window while the
// process-wide singletons live on.
class SceneDelegate : public QObject, public RootRebuilder {
    Q_OBJECT

public:
    // The engine outlives the delegate.
    explicit SceneDelegate(QQmlEngine &engine, QObject *parent = nullptr);
    ~SceneDelegate() override;

    // Builds the window and its first root; false with the reason when the screens do not load. The
    // local entry point hands partner opening URLs and a launching link over beside this call.
    bool sceneWillConnect(QString *error = nullptr);
    // Replaces the root; before the window exists nothing happens. Every root finds the intake's link
    // holder and share response, so a link or shared item that came in survives the rebuild.
    void setContentViewAsRoot() override;

    QQuickWindow *window() const { return m_window; }
    ContentViewModel *root() const { return m_root; }
    QQuickItem *rootItem() const { return m_rootItem; }
    // How many roots the window has had.
    int rootCount() const { return m_rootCount; }

signals:
    void rootReplaced();

private:
    bool installRoot(QString *error);

    QQmlEngine &m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<ContentViewModel> m_root;
    QPointer<QQuickItem> m_rootItem;
    int m_rootCount = 0;
};
