#include "app/ContentViewModel.h"
#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "app/StandardTour.h"
#include "auth/AuthViewModel.h"
#include "base/Clock.h"
#include "state/AppState.h"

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
