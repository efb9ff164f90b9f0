#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "auth/Perm.h"
#include "book/BrowseBookViewModel.h"
#include "browse/BrowseCourseCategory.h"
#include "browse/GlobalSearchCategorySelector.h"
#include "browse/LearningPathCategorySelecterModel.h"
#include "browse/MyCourseCategorySelector.h"
#include "browse/TodoCategorySelecterModel.h"
#include "browse/TopicCategorySelector.h"
#include "course/CourseDetail.h"
#include "course/CoursesViewModel.h"
#include "event/EventViewmodel.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "kit/JSONCoding.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "shell/HostState.h"
#include "shell/TourScreenDouble.h"
#include "snippet/SnippetViewModel.h"
#include "state/AppState.h"

#include <QUrl>

namespace {

using CoursesViewState = CoursesViewModel::CoursesViewState;

// A course of the catalogue as the cards show it; the picture is left out (no server in the tour).
Course tourCourse(qint64 id, const QString &name, CourseType type = CourseType::selfPaced)
{
    Course course;
    course.id = id;
    course.name = name;
    course.category = QStringLiteral("Customer Service");
    course.level = QStringLiteral("Beginner");
    course.type = type;
    return course;
}

QList<Course> tourCourses()
{
    Course started = tourCourse(101, QStringLiteral("Welcome to Fjordline customer care"));
    started.status = 1;
    started.creditScore = QStringLiteral("2.5");
    Course fresh = tourCourse(104, QStringLiteral("Warehouse basics, step by step"));
    fresh.newStatus = true;
    Course archived = tourCourse(105, QStringLiteral("Legacy ticketing system"));
    archived.isArchived = true;
    archived.status = 2;
    Course overdue = tourCourse(115, QStringLiteral("Phone etiquette"));
    overdue.isOverdueCourse = true;
    overdue.status = 0;
    Course led =
        tourCourse(110, QStringLiteral("Forklift certification, classroom"), CourseType::instructorLed);
    led.status = 0;
    return {started, fresh, archived, overdue, led};
}

TourStep::Prepare card(Course course, MainTabBarItem tab)
{
    return [course, tab](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {{QStringLiteral("course"), QVariant::fromValue(course)},
                            {QStringLiteral("mainTabBarItem"), int(tab)}};
        ready(QString());
    };
}

// The list over a fixed state, on a tab and to-do category, without loading on appearance.
TourStep::Prepare list(QList<Course> rows, CoursesViewState state, MainTabBarItem tab,
                       MyCoursesCategory category = MyCoursesCategory::All)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *main = new MainViewModel(scene.owner());
        main->setSelectedMainTabBarItem(tab);
        main->setSelectedMyCoursesCategory(category);
        auto *courses = new CoursesViewModel(CourseStatus::all, scene.owner());
        courses->showForPreview(rows, state);
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(courses)},
                            {QStringLiteral("mainViewModel"), QVariant::fromValue(main)},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

TourStep::Prepare search(const QString &text, bool withRows)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *main = new MainViewModel(scene.owner());
        main->setSelectedMainTabBarItem(MainTabBarItem::home);
        auto *courses = new CoursesViewModel(CourseStatus::recent, scene.owner());
        courses->setSearchText(text);
        const QList<Course> rows = withRows ? tourCourses().mid(0, 2) : QList<Course>();
        courses->showForPreview(rows, rows.isEmpty() ? CoursesViewState::noData(QString())
                                                     : CoursesViewState::success(rows));
        scene.properties = {{QStringLiteral("coursesViewModel"), QVariant::fromValue(courses)},
                            {QStringLiteral("viewModel"), QVariant::fromValue(main)},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

// The names of the tour's courses that the cards show as they come.
QStringList courseNames()
{
    return {QStringLiteral("Welcome to Fjordline customer care"),
            QStringLiteral("Warehouse basics, step by step"),
            QStringLiteral("Legacy ticketing system"),
            QStringLiteral("Phone etiquette"),
            QStringLiteral("Forklift certification, classroom"),
            QStringLiteral("Customer Service"),
            QStringLiteral("Beginner")};
}

void addCard(TourRegistry &registry, const char *file, const Course &course, MainTabBarItem tab,
             const char *title)
{
    registry.add({QString::fromLatin1(file), QStringLiteral("CourseItemView"), QString::fromLatin1(title),
                  QStringLiteral("screens"), card(course, tab)},
                 courseNames());
}

// The Browse tab's scene: the root's six lists (joined as the root joins them), the stored permission
// record and the chosen Browse tab as the step needs them, put back when the step's scene goes.
class BrowseTourState : public QObject {
public:
    BrowseTourState(QObject *owner, const std::optional<QStringList> &granted,
                    std::optional<BrowseCourseCategory> chosen)
        : QObject(owner), m_permission(Perm::permission()), m_chosen(AppState::shared().selectedBrowseTab())
    {
        if (granted) {
            Permissions record;
            record.permissions = granted;
            Perm::setPermission(record);
        } else {
            Perm::setPermission(std::nullopt);
        }
        AppState::shared().setSelectedBrowseTab(chosen);
    }
    ~BrowseTourState() override
    {
        Perm::setPermission(m_permission);
        AppState::shared().setSelectedBrowseTab(m_chosen);
    }

private:
    std::optional<Permissions> m_permission;
    std::optional<BrowseCourseCategory> m_chosen;
};

const QStringList everyBrowsePermission{
    QStringLiteral("browse_courses_all"),    QStringLiteral("view_trainings"),
    QStringLiteral("view_snippets"),         QStringLiteral("browse_events"),
    QStringLiteral("browse_learning_paths"), QStringLiteral("browse_books")};

struct BrowseTourLists {
    QString courseSearch;
    int courseFilters = 0;
    int iltFilters = 0;
};

// The snippets list of the tab's step: its first page answered at once, without snippets (a card's
// pictures or player would reach past the tour).
SnippetViewModel *tourSnippets(QObject *owner)
{
    auto *snippets = new SnippetViewModel(owner);
    snippets->setPageSource([](bool, int, SnippetViewModel::PageReply reply) {
        using PageResult = Result<SnippetResult, ServiceError>;
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        const Result<SnippetResult, AnyError> page =
            decoder.decode<SnippetResult>(QByteArray(R"({"current_page": 1, "data": [], "total": 0})"));
        reply(page.isSuccess()
                  ? PageResult::success(page.value())
                  : PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
              200);
    });
    return snippets;
}

TourStep::Prepare browseTab(std::optional<QStringList> granted, std::optional<BrowseCourseCategory> chosen,
                            BrowseTourLists values = {})
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        new BrowseTourState(scene.owner(), granted, chosen);
        // The lists other than the courses are the registry's kinds: stand-ins here.
        for (const ScreenKind kind : {ScreenKind::iltCourse, ScreenKind::eventMain,
                                      ScreenKind::learningPathMain, ScreenKind::browseBookMain})
            new TourScreenDouble(kind, scene.owner());
        auto *main = new MainViewModel(scene.owner());
        main->setSelectedMainTabBarItem(MainTabBarItem::browse);
        auto *courses = new CoursesViewModel(CourseStatus::all, scene.owner());
        const QList<Course> rows = tourCourses();
        courses->showForPreview(rows, CoursesViewState::success(rows));
        courses->joinBrowseList();
        courses->setSearchText(values.courseSearch);
        courses->setNoOfCourseFilter(values.courseFilters);
        auto *ilt = new InstructorLedCourseViewModel(scene.owner());
        ilt->joinBrowseList();
        ilt->setNoOfCourseFilter(values.iltFilters);
        auto *events = new EventViewmodel(scene.owner());
        events->joinBrowseList();
        auto *paths = new BrowseLearningPathViewModel(scene.owner());
        paths->joinBrowseList();
        auto *books = new BrowseBookViewModel(scene.owner());
        books->joinBrowseList();
        SnippetViewModel *snippets = tourSnippets(scene.owner());
        snippets->joinBrowseList();
        scene.properties = {
            {QStringLiteral("snippetVM"), QVariant::fromValue(snippets)},
            {QStringLiteral("coursesViewModel"), QVariant::fromValue(courses)},
            {QStringLiteral("instructorLedCourseViewModel"), QVariant::fromValue(ilt)},
            {QStringLiteral("eventVM"), QVariant::fromValue(events)},
            {QStringLiteral("browseLearningPathVm"), QVariant::fromValue(paths)},
            {QStringLiteral("browseBookVm"), QVariant::fromValue(books)},
            {QStringLiteral("mainViewModel"), QVariant::fromValue(main)},
            {QStringLiteral("hostState"), QVariant::fromValue(new HostState(844, scene.owner()))}};
        ready(QString());
    };
}

// A feature strip over its element kind, on the selection's property.
template <class Selection>
TourStep::Prepare featureStrip(const char *property, std::function<Selection *(QObject *owner)> make)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {{QString::fromLatin1(property), QVariant::fromValue(make(scene.owner()))}};
        ready(QString());
    };
}

TourStep::Prepare announcementsStrip(bool announcements, int unread)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *strip = new LearningPathCategorySelecterModel(scene.owner());
        strip->setAnnouncementView(announcements);
        strip->setUnreadCount(unread);
        if (announcements)
            strip->select(1);
        scene.properties = {{QStringLiteral("selecter"), QVariant::fromValue(strip)}};
        ready(QString());
    };
}

} // namespace

void addBrowseTourSteps(TourRegistry &registry)
{
    const QList<Course> courses = tourCourses();
    addCard(registry, "course-card-browse-ongoing.png", courses.at(0), MainTabBarItem::browse,
            "A course card in browse: ongoing chip and a 2.5 credit badge");
    addCard(registry, "course-card-browse-new.png", courses.at(1), MainTabBarItem::browse,
            "A course card in browse without a status: the new tag");
    addCard(registry, "course-card-browse-archived.png", courses.at(2), MainTabBarItem::browse,
            "An archived course card in browse: the archived tag and the completed chip");
    addCard(registry, "course-card-browse-overdue.png", courses.at(3), MainTabBarItem::browse,
            "An overdue course card in browse: the overdue badge");
    addCard(registry, "course-card-browse-yet-to-start.png", courses.at(4), MainTabBarItem::browse,
            "An instructor-led course card in browse: the yet-to-start chip");
    addCard(registry, "course-card-todo-overdue.png", courses.at(3), MainTabBarItem::mytodos,
            "A course card in the to-do tab: self-paced tag and overdue tag");
    addCard(registry, "course-card-todo-instructor-led.png", courses.at(4), MainTabBarItem::mytodos,
            "An instructor-led course card in the to-do tab");

    const QString component = QStringLiteral("CoursesView");
    registry.add({QStringLiteral("course-list-loading.png"), component,
                  QStringLiteral("The course list loading its first page"), QStringLiteral("screens"),
                  list({}, CoursesViewState::loading(), MainTabBarItem::browse)});
    registry.add({QStringLiteral("course-list-filled.png"), component,
                  QStringLiteral("The course list in browse with its cards"), QStringLiteral("screens"),
                  list(courses, CoursesViewState::success(courses), MainTabBarItem::browse)},
                 courseNames());
    registry.add({QStringLiteral("course-list-empty-browse.png"), component,
                  QStringLiteral("The empty course list in browse"), QStringLiteral("screens"),
                  list({}, CoursesViewState::noData(QString()), MainTabBarItem::browse)});
    const std::pair<MyCoursesCategory, const char *> categories[] = {
        {MyCoursesCategory::All, "all"},
        {MyCoursesCategory::Activity, "activity"},
        {MyCoursesCategory::Course, "course"},
        {MyCoursesCategory::Snippet, "snippet"},
        {MyCoursesCategory::Event, "event"},
        {MyCoursesCategory::Session, "session"},
        {MyCoursesCategory::Assignement, "assignment"}};
    for (const auto &[category, name] : categories)
        registry.add(
            {QStringLiteral("course-list-empty-todo-%1.png").arg(QLatin1String(name)), component,
             QStringLiteral("The empty course list on the to-do tab, category %1").arg(QLatin1String(name)),
             QStringLiteral("screens"),
             list({}, CoursesViewState::noData(QString()), MainTabBarItem::mytodos, category)});
    registry.add(
        {QStringLiteral("course-list-failed.png"), component,
         QStringLiteral("The course list whose first page failed: the error page with retry"),
         QStringLiteral("screens"),
         list({}, CoursesViewState::failure(ServiceError::knownRefusal(QString(), "somethingWentWrong")),
              MainTabBarItem::browse)});
    registry.add(
        {QStringLiteral("course-list-no-connection.png"), component,
         QStringLiteral("The course list whose first page got no answer (no connection): the "
                        "error page says so, with retry"),
         QStringLiteral("screens"),
         list({}, CoursesViewState::failure(ServiceError::noInternetConnection(AnyError(), QString())),
              MainTabBarItem::browse)});
    registry.add({QStringLiteral("course-search-recent.png"), QStringLiteral("AllCoursesSearchView"),
                  QStringLiteral("The course search screen before a search: Recent search"),
                  QStringLiteral("screens"), search(QString(), true)},
                 courseNames());
    registry.add({QStringLiteral("course-search-result.png"), QStringLiteral("AllCoursesSearchView"),
                  QStringLiteral("The course search screen with results: Search result"),
                  QStringLiteral("screens"), search(QStringLiteral("ware"), true)},
                 courseNames() << QStringLiteral("ware"));
    registry.add({QStringLiteral("course-search-plain-field.png"), QStringLiteral("NewSearchBarView"),
                  QStringLiteral("The plain course search field"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *plain = new CoursesViewModel(CourseStatus::all, scene.owner());
                      scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(plain)}};
                      ready(QString());
                  }});

    // The Browse tab: on each category, with one and with six categories, its header empty and with a
    // text, and each filter control with and without a badge.
    const QString tab = QStringLiteral("AllCoursesView");
    for (const BrowseCourseCategory category : allCases(BrowseCourseCategory::courses)) {
        registry.add({QStringLiteral("browse-tab-%1.png").arg(rawName(category)), tab,
                      category == BrowseCourseCategory::book
                          ? QStringLiteral("The Browse tab with books chosen elsewhere: it starts on courses")
                          : QStringLiteral("The Browse tab on the %1 category").arg(rawName(category)),
                      QStringLiteral("screens"),
                      browseTab(everyBrowsePermission, category == BrowseCourseCategory::book
                                                           ? std::nullopt
                                                           : std::optional<BrowseCourseCategory>(category))},
                     category == BrowseCourseCategory::courses || category == BrowseCourseCategory::book
                         ? courseNames()
                         : QStringList());
    }
    registry.add({QStringLiteral("browse-tab-one-category.png"), tab,
                  QStringLiteral("The Browse tab of a learner who may browse courses alone"),
                  QStringLiteral("screens"), browseTab(std::nullopt, std::nullopt)},
                 courseNames());
    registry.add({QStringLiteral("browse-header-text.png"), tab,
                  QStringLiteral("The Browse header with a search text: the clear button"),
                  QStringLiteral("screens"),
                  browseTab(everyBrowsePermission, std::nullopt, {QStringLiteral("forklift"), 0, 0})},
                 courseNames() << QStringLiteral("forklift"));
    registry.add({QStringLiteral("browse-header-filter-badge.png"), tab,
                  QStringLiteral("The Browse header with three course filters in force"),
                  QStringLiteral("screens"),
                  browseTab(everyBrowsePermission, std::nullopt, {QString(), 3, 0})},
                 courseNames());
    registry.add(
        {QStringLiteral("browse-header-ilt-filter-badge.png"), tab,
         QStringLiteral("The instructor-led filter control with twelve filters in force"),
         QStringLiteral("screens"),
         browseTab(everyBrowsePermission, BrowseCourseCategory::instructorLedCourses, {QString(), 0, 12})});
    registry.add({QStringLiteral("strip-announcements-none-unread.png"),
                  QStringLiteral("LearningPathCategorySelecter"),
                  QStringLiteral("The announcements strip with no unread announcement"),
                  QStringLiteral("screens"), announcementsStrip(true, 0)});
    registry.add({QStringLiteral("strip-announcements-12-unread.png"),
                  QStringLiteral("LearningPathCategorySelecter"),
                  QStringLiteral("The announcements strip with 12 unread: the badge"),
                  QStringLiteral("screens"), announcementsStrip(true, 12)});
    registry.add({QStringLiteral("strip-learning-path.png"), QStringLiteral("LearningPathCategorySelecter"),
                  QStringLiteral("The learning path strip: never a badge"), QStringLiteral("screens"),
                  announcementsStrip(false, 12)});

    // Every feature strip over its element kind, a tab past the first selected.
    registry.add({QStringLiteral("strip-todo.png"), QStringLiteral("TodoCategorySelecter"),
                  QStringLiteral("The to-do kinds' strip on course"), QStringLiteral("screens"),
                  featureStrip<TodoCategorySelecterModel>("selecter", [](QObject *owner) {
                      auto *strip = new TodoCategorySelecterModel(owner);
                      strip->setSelectedCategory(QStringLiteral("course"));
                      return strip;
                  })});
    registry.add({QStringLiteral("strip-topic.png"), QStringLiteral("TopicCategorySelectorView"),
                  QStringLiteral("The topic page's strip on events"), QStringLiteral("screens"),
                  featureStrip<TopicCategorySelector>("selector", [](QObject *owner) {
                      auto *strip = new TopicCategorySelector(owner);
                      strip->setSelectedCategory(QStringLiteral("event"));
                      return strip;
                  })});
    registry.add({QStringLiteral("strip-global-search.png"),
                  QStringLiteral("GlobalSearchCategorySelectorView"),
                  QStringLiteral("The global search strip on courses"), QStringLiteral("screens"),
                  featureStrip<GlobalSearchCategorySelector>("selector", [](QObject *owner) {
                      auto *strip = new GlobalSearchCategorySelector(owner);
                      strip->setSelectedCategory(QStringLiteral("course"));
                      return strip;
                  })});
    registry.add({QStringLiteral("strip-my-course.png"), QStringLiteral("MyCourseCategorySelectorView"),
                  QStringLiteral("The fixed row of tabs over three course detail tabs, on about"),
                  QStringLiteral("screens"),
                  featureStrip<MyCourseCategorySelector>("selector", [](QObject *owner) {
                      auto *strip = MyCourseCategorySelector::of(MyCourseDetailCategory::learn, owner);
                      using Selector = MyCourseCategorySelector;
                      strip->setCategoryList({Selector::rawOf(MyCourseDetailCategory::learn),
                                              Selector::rawOf(MyCourseDetailCategory::about),
                                              Selector::rawOf(MyCourseDetailCategory::myAchievements)});
                      strip->setSelectedCategory(Selector::rawOf(MyCourseDetailCategory::about));
                      return strip;
                  })});
    registry.add(
        {QStringLiteral("strip-plain.png"), QStringLiteral("CommonCategorySelector"),
         QStringLiteral("The plain strip over the course detail tabs: the selection by colour alone"),
         QStringLiteral("screens"), featureStrip<CategorySelectorModel>("categories", [](QObject *owner) {
             auto *strip = new CategorySelectorModel(owner);
             strip->setCategories(MyCourseDetailCategory::learn);
             strip->setCurrentIndex(1);
             return strip;
         })});
}
