#include "app/AppDelegate.h"
#include "app/ContentViewModel.h"
#include "app/LocalObjectStore.h"
#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "app/StandardTour.h"
#include "assessment/DatabaseHandler.h"
#include "auth/AuthViewModel.h"
#include "base/Clock.h"
#include "player/TimeTrackerManager.h"
#include "state/AppState.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// A clock that never moves, shared for as long as the step's scene lives (the scene goes before the
// next step's is made), so the splash stays until the step says otherwise.
class StillClock : public ManualClock {
public:
    explicit StillClock(QObject *owner) : ManualClock(owner), m_previous(&Clock::shared())
    {
        Clock::setShared(this);
    }
    ~StillClock() override { Clock::setShared(m_previous); }

private:
    Clock *m_previous;
};

// A start whose local store could not be read: the file in a folder of the scene's own is not a
// database, so the delegate sets it aside and makes a fresh store, as a start of the app does. The
// answer and learning-time stores that the delegate opens it with are the scene's too, so the
// process's own stay untouched, and all of it goes with the scene.
class DamagedStoreStart : public QObject {
public:
    explicit DamagedStoreStart(QObject *owner)
        : QObject(owner), m_previousAnswers(&DatabaseHandler::shared()),
          m_previousTracker(&TimeTrackerManager::shared())
    {
        DatabaseHandler::setShared(&m_answers);
        TimeTrackerManager::setShared(&m_tracker);
        const QString path = m_folder.filePath(QStringLiteral("Test.sqlite"));
        QFile file(path);
        m_written = file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, '\x5a')) == 4096;
        file.close();
        m_delegate = std::make_unique<AppDelegate>(path);
        AppDelegate::setShared(m_delegate.get());
        m_delegate->persistentContainer();
    }
    ~DamagedStoreStart() override
    {
        AppDelegate::setShared(nullptr);
        m_delegate.reset();
        TimeTrackerManager::setShared(m_previousTracker);
        DatabaseHandler::setShared(m_previousAnswers);
    }

    // The damaged file was written and the fresh store opened in its place.
    bool isReady() const
    {
        return m_folder.isValid() && m_written && m_delegate->persistentContainer().isOpen();
    }

private:
    QTemporaryDir m_folder;
    DatabaseHandler m_answers;
    TimeTrackerManager m_tracker;
    DatabaseHandler *m_previousAnswers;
    TimeTrackerManager *m_previousTracker;
    bool m_written = false;
    std::unique_ptr<AppDelegate> m_delegate;
};

ContentViewModel *tourRoot(TourScene &scene)
{
    new StillClock(scene.owner());
    return new ContentViewModel(scene.owner());
}

} // namespace

void addAppTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("root-splash.png"), QStringLiteral("ContentView"),
                  QStringLiteral("The splash"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      scene.properties.insert(QStringLiteral("model"), QVariant::fromValue(tourRoot(scene)));
                      ready(QString());
                  }});
    registry.add({QStringLiteral("root-signed-out.png"), QStringLiteral("ContentView"),
                  QStringLiteral("The signed-out root"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      ContentViewModel *root = tourRoot(scene);
                      root->authViewModel()->setIsUserLoggedIn(false);
                      root->setShowMainContentView(true);
                      scene.properties.insert(QStringLiteral("model"), QVariant::fromValue(root));
                      ready(QString());
                  }});
    registry.add({QStringLiteral("root-store-set-aside.png"), QStringLiteral("ContentView"),
                  QStringLiteral("A start whose local store could not be read: the notice over the splash"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *start = new DamagedStoreStart(scene.owner());
                      if (!start->isReady()) {
                          ready(QStringLiteral("the damaged store was not set aside"));
                          return;
                      }
                      scene.properties.insert(QStringLiteral("model"), QVariant::fromValue(tourRoot(scene)));
                      ready(QString());
                  }});
    registry.add({QStringLiteral("signed-in-host.png"), QStringLiteral("SignedInHostView"),
                  QStringLiteral("The signed-in host"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *main = new MainViewModel(scene.owner());
                      auto *auth = new AuthViewModel(scene.owner());
                      auto *host = new SignedInHost(*main, *auth, scene.owner());
                      host->showUser(QStringLiteral("Ana Lindqvist"),
                                     QStringLiteral("ana.lindqvist@fjordline.example"));
                      scene.properties.insert(QStringLiteral("host"), QVariant::fromValue(host));
                      scene.properties.insert(QStringLiteral("runsStartUp"), false);
                      ready(QString());
                  }},
                 {QStringLiteral("Ana Lindqvist"), QStringLiteral("ana.lindqvist@fjordline.example")});
}
