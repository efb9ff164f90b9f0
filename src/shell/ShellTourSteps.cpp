#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "app/StandardTour.h"
#include "auth/AuthViewModel.h"
#include "shell/ScreenRegistry.h"
#include "shell/TourScreenDouble.h"

#include <QMetaEnum>

void addShellTourSteps(TourRegistry &registry)
{
    // The signed-in host on each tab, its tab screen a stand-in.
    const QList<std::pair<MainTabBarItem, QString>> tabs{
        {MainTabBarItem::home, QStringLiteral("home")},
        {MainTabBarItem::mytodos, QStringLiteral("mytodos")},
        {MainTabBarItem::browse, QStringLiteral("browse")},
        {MainTabBarItem::myJournal, QStringLiteral("myJournal")}};
    for (const auto &[tab, name] : tabs) {
        registry.add({QStringLiteral("host-tab-%1.png").arg(name), QStringLiteral("SignedInHostView"),
                      QStringLiteral("The signed-in host on the %1 tab").arg(name), QStringLiteral("screens"),
                      [tab](TourScene &scene, std::function<void(const QString &)> ready) {
                          new TourScreenDouble(SignedInHost::tabScreenKind(tab), scene.owner());
                          auto *main = new MainViewModel(scene.owner());
                          main->setSelectedMainTabBarItem(tab);
                          auto *auth = new AuthViewModel(scene.owner());
                          auto *host = new SignedInHost(*main, *auth, scene.owner());
                          scene.properties.insert(QStringLiteral("host"), QVariant::fromValue(host));
                          scene.properties.insert(QStringLiteral("runsStartUp"), false);
                          ready(QString());
                      }});
    }
    // A screen whose kind nobody registered yet.
    registry.add({QStringLiteral("shell-unregistered-screen.png"), QStringLiteral("ScreenLoader"),
                  QStringLiteral("A screen not yet in the app"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      // The first kind that has no screen yet.
                      const QMetaEnum kinds = QMetaEnum::fromType<ScreenKind>();
                      int unregistered = -1;
                      for (int at = 0; at < kinds.keyCount() && unregistered < 0; ++at)
                          if (!ScreenRegistry::shared().isRegistered(ScreenKind(kinds.value(at))))
                              unregistered = kinds.value(at);
                      if (unregistered < 0) {
                          ready(QStringLiteral("every kind has a screen"));
                          return;
                      }
                      scene.properties.insert(QStringLiteral("kind"), unregistered);
                      scene.properties.insert(QStringLiteral("identifier"), QStringLiteral("7"));
                      ready(QString());
                  }});
}
