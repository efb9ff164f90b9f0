#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "base/UnseenAnnouncementCount.h"
#include "shell/CourseListNavigationBarModel.h"
#include "shell/ScreenRegistry.h"

namespace {

// The number the bell shows in the tour, installed for as long as the step's
// scene lives.
class TourUnseenCount : public UnseenAnnouncementCount {
public:
    TourUnseenCount(qint64 count, QObject *owner)
        : UnseenAnnouncementCount(owner), m_count(count), m_previous(&UnseenAnnouncementCount::shared())
    {
        UnseenAnnouncementCount::setShared(this);
    }
    ~TourUnseenCount() override { UnseenAnnouncementCount::setShared(m_previous); }
    std::optional<qint64> unseenCount() const override { return m_count; }

private:
    qint64 m_count;
    UnseenAnnouncementCount *m_previous;
};

// The title is a catalogue key, looked up when the scene is set up: in the language of the screen.
TourStep::Prepare topBar(MainTabBarItem tab, MyCoursesCategory category, bool searchShown,
                         const char *titleKey = nullptr)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        new TourUnseenCount(7, scene.owner());
        if (searchShown && !ScreenRegistry::shared().isRegistered(ScreenKind::allCoursesSearch)) {
            // A stand-in search field for as long as the scene lives.
            ScreenRegistry::shared().registerKind(
                ScreenKind::allCoursesSearch, QUrl(QStringLiteral("qrc:/Velmora/CourseSearchPreview.qml")));
            QObject::connect(scene.owner(), &QObject::destroyed,
                             [] { ScreenRegistry::shared().unregisterKind(ScreenKind::allCoursesSearch); });
        }
        auto *main = new MainViewModel(scene.owner());
        main->setSelectedMainTabBarItem(tab);
        main->setSelectedMyCoursesCategory(category);
        main->setIsMySearchShown(searchShown);
        auto *bar = new CourseListNavigationBarModel(AppType::velmoraRelease, scene.owner());
        bar->setUserReader([] { return std::optional<User>(); });
        scene.properties.insert(QStringLiteral("viewModel"), QVariant::fromValue(main));
        scene.properties.insert(QStringLiteral("bar"), QVariant::fromValue(bar));
        scene.properties.insert(QStringLiteral("title"), titleKey ? qtTrId(titleKey) : QString());
        ready(QString());
    };
}

} // namespace

void addShellTopBarTourSteps(TourRegistry &registry)
{
    const QString component = QStringLiteral("CourseListNavigationBarPreview");
    registry.add({QStringLiteral("top-bar-home.png"), component,
                  QStringLiteral("The main top bar on home: name, search, bell with 7 "
                                 "unseen, picture"),
                  QStringLiteral("screens"), topBar(MainTabBarItem::home, MyCoursesCategory::All, false)});
    registry.add({QStringLiteral("top-bar-journal.png"), component,
                  QStringLiteral("The main top bar on the journal: title and picture"),
                  QStringLiteral("screens"),
                  topBar(MainTabBarItem::myJournal, MyCoursesCategory::All, false, "myJournal")});
    registry.add({QStringLiteral("top-bar-todos.png"), component,
                  QStringLiteral("The main top bar on the to-dos: course search button and picture"),
                  QStringLiteral("screens"), topBar(MainTabBarItem::mytodos, MyCoursesCategory::All, false)});
    registry.add({QStringLiteral("top-bar-todos-search-shown.png"), component,
                  QStringLiteral("The main top bar on the to-dos with the course search shown"),
                  QStringLiteral("screens"), topBar(MainTabBarItem::mytodos, MyCoursesCategory::All, true)});
}
