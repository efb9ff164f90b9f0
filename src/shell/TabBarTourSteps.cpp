#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "shell/MainTabBarModel.h"

namespace {

// A learner of the given learning home, handed to the bar instead of the stored user, so that the
// tour writes nothing into the settings.
User tourLearner(const QString &learningHome)
{
    User learner;
    learner.firstName = QStringLiteral("Ana");
    learner.lastName = QStringLiteral("Lindqvist");
    learner.email = QStringLiteral("ana.lindqvist@fjordline.example");
    learner.learningHome = learningHome;
    return learner;
}

TourStep::Prepare tabBar(const QString &learningHome, MainTabBarItem selected)
{
    return [learningHome, selected](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *main = new MainViewModel(scene.owner());
        main->setSelectedMainTabBarItem(selected);
        auto *tabs = new MainTabBarModel(scene.owner());
        const User learner = tourLearner(learningHome);
        tabs->setUserReader([learner] { return std::optional<User>(learner); });
        scene.properties.insert(QStringLiteral("viewModel"), QVariant::fromValue(main));
        scene.properties.insert(QStringLiteral("tabs"), QVariant::fromValue(tabs));
        ready(QString());
    };
}

} // namespace

void addShellTabTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("tab-bar-four-tabs.png"), QStringLiteral("MainTabBarPreview"),
                  QStringLiteral("The bottom tab bar of a \"v2\" learner, on home"),
                  QStringLiteral("screens"), tabBar(QStringLiteral("v2"), MainTabBarItem::home)});
    registry.add({QStringLiteral("tab-bar-three-tabs.png"), QStringLiteral("MainTabBarPreview"),
                  QStringLiteral("The bottom tab bar without the home tab, on browse"),
                  QStringLiteral("screens"), tabBar(QStringLiteral("v1"), MainTabBarItem::browse)});
}
