#include "SceneDelegate.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>

SceneDelegate::SceneDelegate(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(engine) {}

SceneDelegate::~SceneDelegate()
{
    if (&RootRebuilder::shared() == this)
        RootRebuilder::setShared(nullptr);
    delete m_rootItem;
    delete m_root;
    delete m_window;
}

bool SceneDelegate::sceneWillConnect(QString *error)
{
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Velmora/Main.qml")));
    QObject *created = component.create();
    auto *window = qobject_cast<QQuickWindow *>(created);
    if (!window) {
        delete created;
        if (error)
            *error = component.errorString();
        return false;
    }
    m_window = window;
    return installRoot(error);
}

void SceneDelegate::setContentViewAsRoot()
{
    if (!m_window)
        return;
    installRoot(nullptr);
}

bool SceneDelegate::installRoot(QString *error)
{
    // The old root's screens and view models go together once the new root is in place; a rebuild
    // often starts from a tap inside the old root, so they go later, not now.
    QPointer<QQuickItem> oldItem = m_rootItem;
    QPointer<ContentViewModel> oldRoot = m_root;

    // Links and shared items wait in the intake's holders, which live as long as the process: the new
    // root takes them from there, so a root made after a link arrived still finds it, and a rebuild
    // loses nothing that came in.
    auto *root = new ContentViewModel;
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Velmora/ContentView.qml")));
    QObject *created =
        component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(root)}});
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        delete created;
        delete root;
        if (error)
            *error = component.errorString();
        return false;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    item->setParentItem(m_window->contentItem());
    m_rootItem = item;
    m_root = root;
    ++m_rootCount;

    if (oldItem) {
        oldItem->setVisible(false);
        oldItem->setParentItem(nullptr);
        oldItem->deleteLater();
    }
    if (oldRoot)
        oldRoot->deleteLater();
    emit rootReplaced();
    return true;
}
