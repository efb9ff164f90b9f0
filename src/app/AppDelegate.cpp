#include "app/AppDelegate.h"

#include "app/LocalObjectStore.h"
#include "app/OrientationController.h"
#include "app/PermissionsViewModel.h"
#include "assessment/DatabaseHandler.h"
#include "auth/AuthViewModel.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "player/TimeTrackerManager.h"
#include "state/AppState.h"

namespace {
AppDelegate *installedDelegate = nullptr;
} // namespace

AppDelegate::AppDelegate(QObject *parent) : AppDelegate(QString(), parent) {}

AppDelegate::AppDelegate(QString objectStorePath, QObject *parent)
    : QObject(parent), m_objectStorePath(std::move(objectStorePath))
{
    m_authViewModel = new AuthViewModel(this);
}

AppDelegate::~AppDelegate()
{
    // The answer store must not outlive the store it works on.
    if (m_persistentContainer && DatabaseHandler::shared().store() == m_persistentContainer.get())
        DatabaseHandler::shared().attach(nullptr);
    if (m_persistentContainer && TimeTrackerManager::shared().store() == m_persistentContainer.get()) {
        TimeTrackerManager::shared().uninstall();
        TimeTrackerManager::shared().attach(nullptr);
    }
    if (installedDelegate == this)
        installedDelegate = nullptr;
}

AppDelegate *AppDelegate::shared()
{
    return installedDelegate;
}

void AppDelegate::setShared(AppDelegate *delegate)
{
    installedDelegate = delegate;
}

bool AppDelegate::didFinishLaunching()
{
    // Analytics keep to the console (Analytics); push registration is the push layer's, which hooks in
    // beside this call in main().
    SettingsStore::standard().remove(StoredKeys::rozuDerivu());
    AppState::shared().setAppLaunched(true);
    return true;
}

void AppDelegate::applicationWillEnterForeground()
{
    Console::print(lcApp, QStringLiteral("willenterforeground"));
}

void AppDelegate::applicationDidBecomeActive()
{
    Console::print(lcApp, QStringLiteral("didbecomeactive"));
}

Qt::ScreenOrientations AppDelegate::supportedInterfaceOrientations() const
{
    return OrientationController::shared().supportedOrientations();
}

LocalObjectStore &AppDelegate::persistentContainer()
{
    if (!m_persistentContainer) {
        m_persistentContainer = std::make_unique<LocalObjectStore>(
            m_objectStorePath.isEmpty() ? LocalObjectStore::defaultFilePath() : m_objectStorePath);
        // The test answer store works on this store, for the account signed in at the time of each
        // read or write.
        DatabaseHandler &answers = DatabaseHandler::shared();
        answers.setAccountProvider([] { return ProtectionSettings::currentAccount(AppState::shared()); });
        // A store that did not open has said so already.
        if (!answers.attach(m_persistentContainer.get()) && m_persistentContainer->isOpen())
            Console::print(lcApp, QStringLiteral("The test answer store is not available"));
        // So does the learning-time tracker, which then closes what a crash left open and becomes the
        // host's uploader and the players' activity sink.
        TimeTrackerManager &tracker = TimeTrackerManager::shared();
        tracker.setAccountProvider([] { return ProtectionSettings::currentAccount(AppState::shared()); });
        if (!tracker.attach(m_persistentContainer.get()) && m_persistentContainer->isOpen())
            Console::print(lcApp, QStringLiteral("The learning-time store is not available"));
        tracker.install();
    }
    return *m_persistentContainer;
}

bool AppDelegate::saveContext()
{
    return persistentContainer().saveContext();
}
