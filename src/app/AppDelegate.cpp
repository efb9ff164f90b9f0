#include "app/AppDelegate.h"

#include "app/LocalObjectStore.h"
#include "auth/AuthViewModel.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "state/AppState.h"

namespace {
AppDelegate *installed = nullptr;
} // namespace

AppDelegate::AppDelegate(QObject *parent) : AppDelegate(QString(), parent) {}

AppDelegate::AppDelegate(QString objectStorePath, QObject *parent)
    : QObject(parent), m_objectStorePath(std::move(objectStorePath))
{
    m_authViewModel = new AuthViewModel(this);
}

AppDelegate::~AppDelegate()
{
    if (installed == this)
        installed = nullptr;
}

AppDelegate *AppDelegate::shared()
{
    return installed;
}

void AppDelegate::setShared(AppDelegate *delegate)
{
    installed = delegate;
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
    Console::print(QStringLiteral("willenterforeground"));
}

void AppDelegate::applicationDidBecomeActive()
{
    Console::print(QStringLiteral("didbecomeactive"));
}

LocalObjectStore &AppDelegate::persistentContainer()
{
    if (!m_persistentContainer)
        m_persistentContainer = std::make_unique<LocalObjectStore>(
            m_objectStorePath.isEmpty() ? LocalObjectStore::defaultFilePath() : m_objectStorePath);
    return *m_persistentContainer;
}

bool AppDelegate::saveContext()
{
    return persistentContainer().saveContext();
}
