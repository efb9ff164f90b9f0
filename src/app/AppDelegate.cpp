#include "app/AppDelegate.h"

#include "app/LocalObjectStore.h"
#include "app/OrientationController.h"
#include "app/PermissionsViewModel.h"
#include "assessment/DatabaseHandler.h"
#include "auth/AuthViewModel.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "player/TimeTrackerManager.h"
#include "state/AppState.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <utility>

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

QString AppDelegate::downgradeFilePath(const QString &storePath)
{
    const QFileInfo file(storePath);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("-downgrade.") + file.suffix());
}

AppDelegate::StoreRecovery AppDelegate::takeStoreRecovery()
{
    return std::exchange(m_storeRecovery, StoreRecovery::none);
}

namespace {

// Opens the store at `path`; a damaged file goes aside and a fresh store is made in its place. True
// in `setAside` when that happened and the fresh store opened.
std::unique_ptr<LocalObjectStore> openOrSetAside(const QString &path, bool &setAside)
{
    setAside = false;
    auto store = std::make_unique<LocalObjectStore>(path);
    if (!store->isDamaged())
        return store;
    // A damaged store holds no connection to its file, so the file can move while it stands; one that
    // cannot move stays as it was found, unopened, without being checked again.
    const std::optional<QString> aside = LocalObjectStore::moveAside(path, Clock::shared().now());
    if (!aside)
        return store;
    store.reset();
    Console::print(lcApp, QStringLiteral("The local database could not be read; it was moved to ") + *aside +
                              QStringLiteral(" and a new one was made"));
    store = std::make_unique<LocalObjectStore>(path);
    setAside = store->isOpen();
    return store;
}

} // namespace

LocalObjectStore &AppDelegate::persistentContainer()
{
    if (!m_persistentContainer) {
        const QString path =
            m_objectStorePath.isEmpty() ? LocalObjectStore::defaultFilePath() : m_objectStorePath;
        bool setAside = false;
        m_persistentContainer = openOrSetAside(path, setAside);
        // Tables a newer build made may have columns or meanings this build does not know: that
        // file stays as the newer build left it, for when it comes back, and this build keeps its
        // own store beside it.
        const QHash<QString, int> known{
            {DatabaseHandler::tablesOwner(), DatabaseHandler::tablesVersion()},
            {TimeTrackerManager::tablesOwner(), TimeTrackerManager::tablesVersion()}};
        if (m_persistentContainer->isOpen()) {
            if (const std::optional<QString> owner = m_persistentContainer->newerOwner(known)) {
                const QString beside = downgradeFilePath(path);
                const bool first = !QFileInfo::exists(beside);
                Console::print(
                    lcApp, QStringLiteral("The local database was written by a newer version (%1); using %2")
                               .arg(*owner, beside));
                m_persistentContainer.reset();
                m_persistentContainer = openOrSetAside(beside, setAside);
                if (first && m_persistentContainer->isOpen())
                    m_storeRecovery = StoreRecovery::newerFileLeft;
            }
        }
        if (setAside)
            m_storeRecovery = StoreRecovery::damagedFileSetAside;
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
        emit storeOpened();
    }
    return *m_persistentContainer;
}

bool AppDelegate::saveContext()
{
    return persistentContainer().saveContext();
}
