#include "SceneDelegate.h"

#include "PopupWheelRouting.h"
#include "SplashPictureProvider.h"
#include "auth/AuthViewModel.h"
#include "ui/Theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlProperty>

#include <algorithm>
#include <memory>

namespace {

// Builds one of the first frame's files (the window, the splash) from the compiled form in their own
// module, which has no C++ type: the app's module is not loaded for them. Null with the reason when the
// file does not load.
QObject *createBeforeTheModule(QQmlEngine &engine, const QString &file, const QVariantMap &properties,
                               QString *error)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/VelmoraFirstFrame/") + file));
    QObject *created = component.createWithInitialProperties(properties);
    if (!created && error)
        *error = component.errorString();
    return created;
}

} // namespace

SceneDelegate::SceneDelegate(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(engine)
{
    SplashPictureProvider::install(engine);
    PopupWheelRouting::install();
}

SceneDelegate::~SceneDelegate()
{
    if (&RootRebuilder::shared() == this)
        RootRebuilder::setShared(nullptr);
    delete m_rootItem;
    delete m_root;
    delete m_splashItem;
    delete m_window;
}

bool SceneDelegate::sceneWillConnect(QString *error)
{
    return createWindow(error) && installRoot(error);
}

bool SceneDelegate::showSplash(QString *error)
{
    if (!createWindow(error))
        return false;
    // The root's splash takes the same colours from the theme.
    const Theme theme;
    QObject *created =
        createBeforeTheModule(m_engine, QStringLiteral("Splash.qml"),
                              {{QStringLiteral("versionText"), ContentViewModel::splashVersionText()},
                               {QStringLiteral("startColor"), theme.loginStart()},
                               {QStringLiteral("endColor"), theme.loginEnd()}},
                              error);
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        delete created;
        return false;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(m_window->contentItem());
    QQmlProperty(item, QStringLiteral("anchors.fill")).write(QVariant::fromValue(m_window->contentItem()));
    m_splashItem = item;
    // Described to assistive technology once it is on screen (SplashDescription.qml says why).
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        m_window, &QQuickWindow::frameSwapped, item,
        [this, connection, item] {
            QObject::disconnect(*connection);
            QObject *description = createBeforeTheModule(
                m_engine, QStringLiteral("SplashDescription.qml"),
                {{QStringLiteral("splash"), QVariant::fromValue(static_cast<QQuickItem *>(item))}}, nullptr);
            if (description)
                description->setParent(item);
        },
        Qt::QueuedConnection);
    return true;
}

bool SceneDelegate::createWindow(QString *error)
{
    if (m_window)
        return true;
    // The root keeps the window's colour on the theme's from then on.
    QObject *created = createBeforeTheModule(m_engine, QStringLiteral("Main.qml"),
                                             {{QStringLiteral("color"), Theme().neutralsBase0()}}, error);
    auto *window = qobject_cast<QQuickWindow *>(created);
    if (!window) {
        delete created;
        return false;
    }
    m_window = window;
    return true;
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
    // The root's own splash is in place of the window's.
    delete m_splashItem;
    preloadScreens();
    emit rootReplaced();
    return true;
}

void SceneDelegate::preloadScreens()
{
    // Loaded once: the engine keeps what these components loaded for every later root. The side the
    // root shows first loads now; the other side (the signed-in host, with Qt Quick Controls, their
    // styles and the players it imports, costs about as much memory again as the sign-in screens)
    // loads once the learner heads there: a sign-in under way, or the learner signed in.
    if (!m_preloads.isEmpty())
        return;
    AuthViewModel *auth = m_root->authViewModel();
    const bool signedIn = auth && auth->isUserLoggedIn();
    preload(signedIn ? QStringLiteral("SignedInHostView") : m_root->signedOutScreen());
    if (signedIn || !auth)
        return;
    const auto preloadHost = [this] { preload(QStringLiteral("SignedInHostView")); };
    connect(auth, &AuthViewModel::isLoadingAnimationPresentedChanged, this, preloadHost);
    connect(auth, &AuthViewModel::isUserLoggedInChanged, this, preloadHost);
}

void SceneDelegate::preload(const QString &screen)
{
    const QUrl url(QStringLiteral("qrc:/Velmora/%1.qml").arg(screen));
    if (std::any_of(m_preloads.cbegin(), m_preloads.cend(),
                    [&](const QQmlComponent *loading) { return loading->url() == url; }))
        return;
    auto *component = new QQmlComponent(&m_engine, this);
    component->loadUrl(url, QQmlComponent::Asynchronous);
    m_preloads.append(component);
}
