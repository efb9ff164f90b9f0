#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "ShellMetaTypes.h"
#include "ShellScene.h"
#include "TestMain.h"
#include "achievements/AchievementsPages.h"
#include "announcement/AnnouncementPages.h"
#include "announcement/AnnouncementRoutes.h"
#include "app/ProgramScreens.h"
#include "assessment/AssessmentRoutes.h"
#include "assessment/TestPages.h"
#include "assign/AssignScreens.h"
#include "assignment/AssignmentRoutes.h"
#include "assignment/AssignmentViewModel.h"
#include "book/BookPages.h"
#include "book/BookRoutes.h"
#include "book/BrowseBookViewModel.h"
#include "browse/BrowsePages.h"
#include "browse/BrowseRoutes.h"
#include "course/CourseDetailViewModel.h"
#include "course/CourseItemViewModel.h"
#include "course/CoursePages.h"
#include "course/CourseRoutes.h"
#include "course/CoursesViewModel.h"
#include "course/PrimaryLearnList.h"
#include "event/EventPages.h"
#include "event/EventRoutes.h"
#include "event/EventViewmodel.h"
#include "feedback/FeedBackViewModel.h"
#include "feedback/FeedbackPages.h"
#include "feedback/FeedbackRoutes.h"
#include "filter/FilterPages.h"
#include "home/HomePages.h"
#include "home/HomeRoutes.h"
#include "ilt/IltPages.h"
#include "ilt/IltRoutes.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "journal/JournalRoutes.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "learningpath/LearningPathPages.h"
#include "learningpath/LearningPathRoutes.h"
#include "learningpath/LearningPathRules.h"
#include "player/ContainerViewModel.h"
#include "player/PlayerPages.h"
#include "player/PlayerRoutes.h"
#include "profile/OlderProfileScreens.h"
#include "profile/OlderProfileViewModel.h"
#include "profile/ProfilePages.h"
#include "profile/ProfileRoutes.h"
#include "profile/ProfileViewmodel.h"
#include "search/GlobalSearchViewModel.h"
#include "search/SearchRoutes.h"
#include "shell/HostState.h"
#include "shell/LastCourseViewModel.h"
#include "shell/LinkLanding.h"
#include "shell/PushTargets.h"
#include "shell/ScreenRegistry.h"
#include "shell/ShellRoutes.h"
#include "snippet/SnippetPages.h"
#include "snippet/SnippetRoutes.h"
#include "snippet/SnippetViewModel.h"
#include "state/AppState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoKindTab.h"
#include "todo/TodoListingViewModel.h"
#include "todo/TodoPages.h"
#include "todo/TodoRoutes.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"
#include "viewers/ContentPages.h"
#include "viewers/ViewerPages.h"
#include "viewers/ViewerRoutes.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>

// What a test does with a registry.
using RegistryUse = std::function<void(ScreenRegistry &)>;
Q_DECLARE_METATYPE(RegistryUse)
Q_DECLARE_METATYPE(ScreenOpen)

// A record type of the checks' own.
struct ScreenArgumentProbe {
    int id = 0;
    bool operator==(const ScreenArgumentProbe &) const = default;
};

// The registry's own rules: kind names, replacing and removing registrations, and which arguments
// of an opener reach a screen: the check of every open against the kind's typed arguments.
class TestScreenRegistry : public QObject {
    Q_OBJECT

    // What the openers of the table below hand over: objects of the classes the kinds declare.
    std::unique_ptr<ContainerViewModel> m_player;
    // The lent and handed view models of the classes the kinds declare.
    std::unique_ptr<AssignmentViewModel> m_assignment;
    std::unique_ptr<CoursesViewModel> m_courses;
    std::unique_ptr<InstructorLedCourseViewModel> m_instructorLed;
    std::unique_ptr<FilterSearchViewModel> m_todoFilter;
    std::unique_ptr<DeleteTodoViewModel> m_deleteTodo;
    std::unique_ptr<FeedBackViewModel> m_feedback;
    std::unique_ptr<UniversalLinkNavigation> m_linkNavigation;
    std::unique_ptr<HostState> m_hostState;
    std::unique_ptr<CourseDetailViewModel> m_courseViewModel;
    std::unique_ptr<MainViewModel> m_mainViewModel;
    std::unique_ptr<EventViewmodel> m_events;
    std::unique_ptr<BrowseLearningPathViewModel> m_learningPaths;
    std::unique_ptr<BrowseBookViewModel> m_books;
    std::unique_ptr<SnippetViewModel> m_snippets;
    std::unique_ptr<ProfileViewmodel> m_profileViewmodel;
    std::unique_ptr<ProfileViewModel> m_olderProfile;
    std::unique_ptr<TopicLandingMainContentModel> m_topicPage;

    // What each registered kind's typed opener writes for sample records, what its owner lends beside
    // it, and, for a kind the screens open, what the screens' opener (offered to QML) hands for the same.
    struct OpenerSample {
        ScreenOpen open;
        QVariantMap lent;
        std::optional<QVariantMap> fromScreens;
    };
    QHash<ScreenKind, OpenerSample> openerSamples() const
    {
        QHash<ScreenKind, OpenerSample> samples;
        const auto add = [&samples](const ScreenOpen &open, const QVariantMap &lent = {},
                                    std::optional<QVariantMap> fromScreens = std::nullopt) {
            samples.insert(open.kind, OpenerSample{open, lent, std::move(fromScreens)});
        };
        const auto object = [](QObject *made) { return QVariant::fromValue(made); };
        QObject *player = m_player.get();
        QObject *feedback = m_feedback.get();

        Course course;
        course.id = 11;
        add(CourseRoutes::openSelfPaced(course, true), {},
            CourseScreens::selfPaced(QVariant::fromValue(course), true));

        Secondary item;
        item.structureSecondaryId = 4;
        add(AssessmentRoutes::openTestIntro(player, item, true), {},
            TestScreens::testIntro(player, QVariant::fromValue(item), true));
        add(AssessmentRoutes::openTestInterface(nullptr, nullptr, player, QVariant::fromValue(item), 4, 60,
                                                nullptr, nullptr),
            {},
            TestScreens::testInterface(nullptr, player, QVariant::fromValue(item), 4, 60, nullptr, nullptr));
        add(AssignmentRoutes::openTest(item, m_assignment.get(), player, false));

        const Secondary session = PlayerPages::sampleSessionItem(true);
        add(PlayerRoutes::openSession(session), {}, PlayerScreens::session(QVariant::fromValue(session)));

        PlayerRoutes::PlayerStart start;
        PrimaryDetail unit;
        unit.structurePrimaryId = 3005;
        start.primaryDetail = unit;
        CourseDetail detail;
        detail.id = 7;
        start.courseDetail = detail;
        start.secondaryIndex = 2;
        start.leastOpen = PlayerRoutes::PlayerStart::LeastOpen{1, 3005, 2};
        PlayerRoutes::PlayerStart lending = start;
        lending.feedBackViewModel = player;
        add(PlayerRoutes::openContainer(lending), {},
            PlayerScreens::container(QVariant::fromValue(start), player));

        add(ViewerRoutes::openContents(player, item, true, true), {},
            ViewerScreens::contents(player, QVariant::fromValue(item), true, true));
        ViewerRoutes::VideoPage video;
        Material material;
        material.id = 31;
        video.material = material;
        video.vm = player;
        video.vimeoUrl = QUrl(QStringLiteral("https://player.example/video/31"));
        video.webViewUrl = QStringLiteral("https://player.example/page/31");
        video.isControllEnabled = true;
        video.showScrubbingAlert = true;
        add(ViewerRoutes::openVideoPage(video), {},
            ViewerScreens::videoPage(QVariant::fromValue(material), nullptr, player, video.vimeoUrl,
                                     video.webViewUrl, true, false, true));

        add(ShellRoutes::openLanding(m_linkNavigation.get(), m_hostState.get(), m_courseViewModel.get(),
                                     m_mainViewModel.get()),
            {},
            ShellScreens::linkLanding(m_linkNavigation.get(), m_hostState.get(), m_courseViewModel.get(),
                                      m_mainViewModel.get()));

        ILTCourses iltCourse = ILTCourses::placeholder(12);
        add(IltRoutes::openEntry(iltCourse, true), {},
            IltScreens::entry(QVariant::fromValue(iltCourse), true));
        add(IltRoutes::openEnrolledDetail(m_courseViewModel.get(), detail, true, false, true),
            {{QStringLiteral("localizationVm"), object(player)}},
            IltScreens::enrolledDetail(m_courseViewModel.get(), QVariant::fromValue(detail), true, false,
                                       true));
        add(IltRoutes::openBrowseList(player, m_hostState.get(), m_mainViewModel.get()), {},
            IltScreens::browseList(player, m_hostState.get(), m_mainViewModel.get()));
        FeedData feedItem;
        feedItem._id = QStringLiteral("feed-1");
        // The feed cards take the option state and main view model from what the host lends.
        const QVariantMap optionState{{QStringLiteral("hostState"), object(m_hostState.get())},
                                      {QStringLiteral("mainViewModel"), object(m_mainViewModel.get())}};
        add(IltRoutes::openFeedCard(feedItem, false), optionState,
            IltScreens::feedCard(QVariant::fromValue(feedItem), false));

        CourseCompletion finished;
        finished.courseId = 7;
        finished.isCompleted = true;
        add(AchievementsRoutes::openCourseCompletion(player, nullptr, finished, QVariant(), true, true), {},
            AchievementsScreens::courseCompletion(player, nullptr, QVariant::fromValue(finished), QVariant(),
                                                  true, true));
        add(AchievementsRoutes::openDownloadAlert(), {}, AchievementsScreens::downloadAlert());
        add(AchievementsRoutes::openLinkedInLogin(nullptr), {}, AchievementsScreens::linkedInLogin(nullptr));
        add(AchievementsRoutes::openAchievements(m_courseViewModel.get(), nullptr), {},
            AchievementsScreens::achievements(m_courseViewModel.get(), nullptr));
        add(AchievementsRoutes::openAllAchievements(), {}, AchievementsScreens::allAchievements(nullptr));
        const LeaderBoardRankModel standing = LeaderBoardRankModel::sample();
        add(AchievementsRoutes::openLeaderBoard(nullptr, LeaderboardFilter::lifetime, standing, true), {},
            AchievementsScreens::leaderBoard(nullptr, QVariant::fromValue(standing), true));
        add(ProfileRoutes::openProfileContent(), {}, ProfileScreens::profileContent());
        add(ProfileRoutes::openEditProfile(m_profileViewmodel.get(), ProfileInfo::sample()), {},
            ProfileScreens::editProfile(m_profileViewmodel.get(),
                                        QVariant::fromValue(ProfileInfo::sample())));
        add(ProfileRoutes::openOlderProfile(m_olderProfile.get()), {},
            OlderProfileScreens::olderProfile(m_olderProfile.get()));

        add(EventRoutes::openPreview(21), {}, EventScreens::previewArguments(21));
        // The assign sheets, their owner's view model lent.
        add(AssignScreens::openCourse(101, QString(), QStringLiteral("Forklift safety")),
            {{QStringLiteral("assignTodoVm"), object(feedback)}});
        add(AssignScreens::openEvent(501), {{QStringLiteral("assignTodoVm"), object(feedback)}});
        add(AssignScreens::openSnippet(101), {{QStringLiteral("assignTodoVm"), object(feedback)}});
        add(SnippetRoutes::openUniversal(31), {}, SnippetScreens::universalArguments(31));
        // The composer over the Home tab's view model, the host's hand-over lent.
        add(SnippetRoutes::openComposer(player), {{QStringLiteral("shareExtension"), object(feedback)}},
            HomeScreens::composer(player).value(QStringLiteral("arguments")).toMap());
        add(TopicRoutes::openTopic(QStringLiteral("design"), QStringLiteral("design")), {},
            TopicScreens::topicPage(QStringLiteral("design"), QStringLiteral("design")));
        // Each tab as the page opens it, with the page's own view model for it.
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all)) {
            m_topicPage->topicLandingMainViewModel()->setTopicLandingSelector(tab);
            const QVariantMap arguments = m_topicPage->tabArguments();
            add({TopicRoutes::tabKind(tab), arguments},
                {{QStringLiteral("mainViewModel"), object(m_mainViewModel.get())}}, arguments);
        }
        add(EventRoutes::openMain(m_events.get(), m_hostState.get(), m_mainViewModel.get()), {},
            EventScreens::eventsPage(m_events.get(), m_hostState.get(), m_mainViewModel.get()));
        add(EventRoutes::openFeedCard(feedItem), optionState,
            EventScreens::feedCard(QVariant::fromValue(feedItem)));
        add(LearningPathRoutes::openMain(m_learningPaths.get(), m_hostState.get(), m_mainViewModel.get()), {},
            LearningPathScreens::browsePage(m_learningPaths.get(), m_hostState.get(), m_mainViewModel.get()));
        add(LearningPathRoutes::openFeedCard(feedItem), optionState,
            LearningPathScreens::feedCard(QVariant::fromValue(feedItem)));
        add(LearningPathRoutes::openData(51), {}, LearningPathScreens::data(51));

        BrowseRoutes::SearchOptions options;
        options.snippetID = 5;
        options.type = QStringLiteral("course");
        options.showOptions = true;
        options.isCourse = true;
        options.imageUrl = QStringLiteral("https://media.example/5.png");
        options.courseName = QStringLiteral("Forklift safety");
        const QVariantMap writtenOptions{{QStringLiteral("snippetID"), 5},
                                         {QStringLiteral("type"), QStringLiteral("course")},
                                         {QStringLiteral("showOptions"), true},
                                         {QStringLiteral("isCourse"), true},
                                         {QStringLiteral("imageUrl"), options.imageUrl},
                                         {QStringLiteral("courseName"), options.courseName}};
        add(BrowseRoutes::openCourseSearch(m_mainViewModel.get(), m_courses.get(), options),
            {{QStringLiteral("hostState"), object(m_hostState.get())}},
            BrowseScreens::courseSearch(m_mainViewModel.get(), m_courses.get(), writtenOptions));
        const QVariantMap todoArguments{{QStringLiteral("toDoViewModel"), object(player)}};
        add(BrowseRoutes::openTodoSearch(options, todoArguments), {},
            BrowseScreens::todoSearch(writtenOptions, todoArguments));
        // The to-do filters: the lists and the search field through their openers, the sheet from what
        // the host lends.
        static TodoListingViewModel todoLoader(ToDoTypes::all);
        static FilterSearchViewModel todoFilter;
        static ToDoMainViewModel todoMain;
        add(TodoPages::openFilterAll(&todoLoader, &todoFilter), {},
            TodoScreens::filterAll(&todoLoader, &todoFilter));
        for (const TodoKindTab &tab : TodoKindTab::members())
            add(TodoPages::openKindFilter(tab.completedKind, &todoLoader, todoLoader.todoFilterModel(),
                                          &todoFilter),
                {},
                TodoScreens::kindFilter(int(tab.completedKind), &todoLoader, todoLoader.todoFilterModel(),
                                        &todoFilter));
        add(TodoPages::openSearchWithFilter(&todoLoader, &todoMain, &todoFilter), {},
            TodoScreens::searchWithFilter(&todoLoader, &todoMain, &todoFilter));
        add({ScreenKind::todoFilter, {}}, {{QStringLiteral("hostState"), object(m_hostState.get())},
                                           {QStringLiteral("todoFilterSearchVm"), object(&todoFilter)}});
        // The tab screens take all they need from the host's environment.
        add(BrowseRoutes::openTab(),
            {{QStringLiteral("coursesViewModel"), object(m_courses.get())},
             {QStringLiteral("instructorLedCourseViewModel"), object(m_instructorLed.get())},
             {QStringLiteral("mainViewModel"), object(m_mainViewModel.get())},
             {QStringLiteral("hostState"), object(m_hostState.get())}});
        add(TodoRoutes::openMainScreen(),
            {{QStringLiteral("hostState"), object(m_hostState.get())},
             {QStringLiteral("mainViewModel"), object(m_mainViewModel.get())},
             {QStringLiteral("todoFilterSearchVm"), object(m_todoFilter.get())},
             {QStringLiteral("deleteTodoViewModel"), object(m_deleteTodo.get())}});
        TodoData todo;
        todo.id = 1001;
        todo.type = ToDoTypes::activity;
        add(TodoRoutes::openActivityDetail(1001, todo),
            {{QStringLiteral("todoActivityDetailVm"), object(player)}});
        TodoData eventTodo;
        eventTodo.id = 1011;
        eventTodo.eventId = 509;
        eventTodo.type = ToDoTypes::event;
        add(TodoRoutes::openEventDetail(eventTodo), {},
            TodoScreens::eventDetail(QVariant::fromValue(eventTodo))
                .value(QStringLiteral("arguments"))
                .toMap());
        TodoData snippetTodo;
        snippetTodo.id = 1007;
        snippetTodo.snippetId = 107;
        snippetTodo.type = ToDoTypes::snippet;
        add(TodoRoutes::openSnippetDetail(snippetTodo), {},
            TodoScreens::snippetDetail(QVariant::fromValue(snippetTodo))
                .value(QStringLiteral("arguments"))
                .toMap());
        add(TodoRoutes::openEditActivity(1051), {},
            TodoScreens::editActivity(1051).value(QStringLiteral("arguments")).toMap());
        add(TodoRoutes::openEditCourse(1004), {},
            TodoScreens::editCourse(1004).value(QStringLiteral("arguments")).toMap());
        const TodoDetailsData placeholder = TodoDetailsData::addMenuPlaceholder();
        add(TodoRoutes::openAddActivity(std::nullopt, placeholder, false, false, true), {},
            TodoScreens::addActivity(QVariant(), QVariant::fromValue(placeholder), false, false, true)
                .value(QStringLiteral("arguments"))
                .toMap());
        add(TodoRoutes::openAddCourse(placeholder, false, true), {},
            TodoScreens::addCourse(QVariant::fromValue(placeholder), false, true)
                .value(QStringLiteral("arguments"))
                .toMap());
        add(TodoRoutes::openPopUpButton(false), {},
            TodoScreens::popUpButton(false).value(QStringLiteral("arguments")).toMap());

        add(JournalRoutes::openMain(), {{QStringLiteral("hostState"), object(m_hostState.get())}});
        add(HomeRoutes::openMain(), {{QStringLiteral("hostState"), object(m_hostState.get())},
                                     {QStringLiteral("mainViewModel"), object(m_mainViewModel.get())}});
        add(JournalRoutes::openTodoListing(101));
        // The search screen takes the root's search view model, lent by the Home tab.
        add(SearchRoutes::openGlobalSearch(),
            {{QStringLiteral("globalSearchViewModel"),
              object(new GlobalSearchViewModel(m_mainViewModel.get()))}},
            HomeScreens::globalSearch().value(QStringLiteral("arguments")).toMap());

        add(FeedbackRoutes::openAttendance(8101));
        add(FeedbackRoutes::openDiscussionList({}));
        add(FeedbackRoutes::openFlow(detail, feedback, true, false), {},
            FeedbackScreens::flow(QVariant::fromValue(detail), feedback, true, false));
        add(FeedbackRoutes::openIntro(player, player, feedback, true, false, detail), {},
            FeedbackScreens::intro(player, player, feedback, true, false, QVariant::fromValue(detail)));

        add(BookRoutes::openBook(8), {}, BookScreens::booksDetails(8));
        add(BookRoutes::openBrowseBooks(m_books.get(), m_hostState.get(), m_mainViewModel.get()), {},
            BookScreens::browseBooks(m_books.get(), m_hostState.get(), m_mainViewModel.get()));
        add(BookRoutes::openFeedCard(feedItem), optionState,
            BookScreens::feedCard(QVariant::fromValue(feedItem)));
        add(FilterPages::openCourseFilter(m_books.get(), CourseFilterSheet::Source::browseBooks), {},
            FilterScreens::courseFilter(m_books.get(), false, true, false, {})
                .value(QStringLiteral("arguments"))
                .toMap());
        add(FilterPages::openCourseFilterMain(m_books.get(), FilterPages::CourseSheetSource::books), {},
            FilterScreens::courseFilterMain(m_books.get(), false, true, false)
                .value(QStringLiteral("arguments"))
                .toMap());
        add(FilterPages::openEventFilterMain(m_events.get()), {},
            FilterScreens::eventFilterMain(m_events.get()).value(QStringLiteral("arguments")).toMap());
        add(FilterPages::openSnippetFilterMain(m_snippets.get()), {},
            FilterScreens::snippetFilterMain(m_snippets.get()).value(QStringLiteral("arguments")).toMap());
        add(FilterPages::openEventFilter(m_events.get(), false), {},
            FilterScreens::eventFilter(m_events.get(), {}).value(QStringLiteral("arguments")).toMap());
        add(FilterPages::openSnippetFilter(m_snippets.get(), false), {},
            FilterScreens::snippetFilter(m_snippets.get(), {}).value(QStringLiteral("arguments")).toMap());
        add(LearningPathRoutes::openData(51, QString(), true));
        add(LearningPathRoutes::openEnrolledMain(51, true), {},
            TodoScreens::learningPath(51).value(QStringLiteral("arguments")).toMap());
        add(LearningPathRoutes::openUnEnrolledMain(52));
        add(AnnouncementRoutes::openMain(AnnouncementResult{std::nullopt, 3}, true));
        add(AnnouncementRoutes::openDetails(7), {}, AnnouncementScreens::details(7));
        add(AnnouncementRoutes::openHomeCard(feedItem));
        return samples;
    }

private slots:
    void initTestCase()
    {
        m_player = std::make_unique<ContainerViewModel>(std::nullopt, CourseDetail(), 0, 0);
        m_assignment = std::make_unique<AssignmentViewModel>();
        m_courses = std::make_unique<CoursesViewModel>(CourseStatus::all);
        m_instructorLed = std::make_unique<InstructorLedCourseViewModel>();
        m_todoFilter = std::make_unique<FilterSearchViewModel>();
        m_deleteTodo = std::make_unique<DeleteTodoViewModel>();
        m_feedback = std::make_unique<FeedBackViewModel>();
        m_linkNavigation = std::make_unique<UniversalLinkNavigation>();
        m_hostState = std::make_unique<HostState>(844);
        m_courseViewModel = std::make_unique<CourseDetailViewModel>();
        m_mainViewModel = std::make_unique<MainViewModel>();
        m_events = std::make_unique<EventViewmodel>();
        m_learningPaths = std::make_unique<BrowseLearningPathViewModel>();
        m_books = std::make_unique<BrowseBookViewModel>();
        m_snippets = std::make_unique<SnippetViewModel>();
        m_profileViewmodel = std::make_unique<ProfileViewmodel>();
        m_olderProfile = std::make_unique<ProfileViewModel>();
        m_topicPage = std::make_unique<TopicLandingMainContentModel>();
    }

    void kindNamesAreTheEnumeratorNames_data()
    {
        QTest::addColumn<ScreenKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("tab") << ScreenKind::journalMain << "journalMain";
        QTest::newRow("push") << ScreenKind::iltMain << "iltMain";
        QTest::newRow("link") << ScreenKind::linkLanding << "linkLanding";
    }
    void kindNamesAreTheEnumeratorNames()
    {
        QFETCH(ScreenKind, kind);
        QFETCH(QString, name);
        QCOMPARE(ScreenKinds::name(kind), name);
    }

    void registrationsReplaceAndRemove()
    {
        ScreenRegistry registry;
        SharedOverride<ScreenRegistry> installed(registry);
        QSignalSpy changed(&registry, &ScreenRegistry::registrationsChanged);
        QVERIFY(!ScreenRegistry::shared().isRegistered(ScreenKind::homeMain));
        QVERIFY(ScreenRegistry::shared().component(ScreenKind::homeMain).isEmpty());

        registry.registerKind(ScreenKind::homeMain, QUrl(QStringLiteral("qrc:/first.qml")),
                              {QStringLiteral("a")});
        registry.registerKind(ScreenKind::homeMain, QUrl(QStringLiteral("qrc:/second.qml")),
                              {QStringLiteral("b")});
        QCOMPARE(ScreenRegistry::shared().component(ScreenKind::homeMain),
                 QUrl(QStringLiteral("qrc:/second.qml")));
        QCOMPARE(registry.arguments(ScreenKind::homeMain), QStringList{QStringLiteral("b")});
        QVERIFY(!registry.isRegistered(ScreenKind::allCourses));

        registry.unregisterKind(ScreenKind::homeMain);
        QVERIFY(!registry.isRegistered(ScreenKind::homeMain));
        // Removing what is not there changes nothing.
        registry.unregisterKind(ScreenKind::homeMain);
        QCOMPARE(changed.count(), 3);
    }

    // A registrar added for later runs once, in its turn, before the registry is first read or
    // changed, so every read and change sees the registry as if it had run at once.
    void laterRegistrarsRunOnceBeforeTheFirstReadOrChange_data()
    {
        using Use = RegistryUse;
        QTest::addColumn<Use>("use");
        QTest::addColumn<QUrl>("homeMain");
        const QUrl first(QStringLiteral("qrc:/first.qml"));
        const QUrl second(QStringLiteral("qrc:/second.qml"));
        const QUrl own(QStringLiteral("qrc:/own.qml"));
        QTest::newRow("isRegistered")
            << Use([](ScreenRegistry &r) { QVERIFY(r.isRegistered(ScreenKind::allCourses)); }) << second;
        QTest::newRow("registration")
            << Use([](ScreenRegistry &r) { QVERIFY(r.registration(ScreenKind::allCourses)); }) << second;
        QTest::newRow("component") << Use([](ScreenRegistry &r) { r.component(ScreenKind::allCourses); })
                                   << second;
        QTest::newRow("arguments") << Use([](ScreenRegistry &r) {
            QCOMPARE(r.arguments(ScreenKind::homeMain), QStringList{QStringLiteral("b")});
        }) << second;
        QTest::newRow("notFound") << Use([](ScreenRegistry &r) { r.notFound(ScreenKind::allCourses); })
                                  << second;
        QTest::newRow("argumentsFor")
            << Use([](ScreenRegistry &r) { QVERIFY(r.argumentsFor(ScreenKind::allCourses, {}).isValid()); })
            << second;
        // A kind registered or removed directly after the registrars were added replaces theirs.
        QTest::newRow("registerKind")
            << Use([own](ScreenRegistry &r) { r.registerKind(ScreenKind::homeMain, own); }) << own;
        QTest::newRow("unregisterKind")
            << Use([](ScreenRegistry &r) { r.unregisterKind(ScreenKind::homeMain); }) << QUrl();
    }
    void laterRegistrarsRunOnceBeforeTheFirstReadOrChange()
    {
        QFETCH(RegistryUse, use);
        QFETCH(QUrl, homeMain);
        ScreenRegistry registry;
        QStringList ran;
        registry.registerLater([&ran](ScreenRegistry &r) {
            ran << QStringLiteral("first");
            r.registerKind(ScreenKind::homeMain, QUrl(QStringLiteral("qrc:/first.qml")),
                           {QStringLiteral("a")});
            // One added while the registrars run runs after those already waiting.
            r.registerLater([&ran](ScreenRegistry &) { ran << QStringLiteral("added"); });
        });
        registry.registerLater([&ran](ScreenRegistry &r) {
            ran << QStringLiteral("second");
            r.registerKind(ScreenKind::homeMain, QUrl(QStringLiteral("qrc:/second.qml")),
                           {QStringLiteral("b")});
            r.registerKind(ScreenKind::allCourses, QUrl(QStringLiteral("qrc:/courses.qml")));
        });
        QVERIFY(ran.isEmpty());

        use(registry);
        const QStringList order{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("added")};
        QCOMPARE(ran, order);
        QCOMPARE(registry.component(ScreenKind::homeMain), homeMain);
        QVERIFY(registry.isRegistered(ScreenKind::allCourses));
        QCOMPARE(ran, order);
    }

    // The check of an open against a kind's typed arguments: each fault is named, and a faulty open
    // hands the screen nothing.
    void openIsCheckedAgainstTheDeclaration_data()
    {
        QTest::addColumn<QVariantMap>("given");
        QTest::addColumn<QVariantMap>("lent");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QStringList>("taken");
        const QVariant course = QVariant::fromValue(ScreenArgumentProbe{7});
        // Lives as long as the rows that lend it.
        static QObject object;
        const QVariant anObject = QVariant::fromValue(&object);
        QTest::newRow("right") << QVariantMap{{"record", course}, {"count", 3}, {"flag", false}}
                               << QVariantMap() << QStringList() << QStringList{"count", "flag", "record"};
        QTest::newRow("right, optional left out")
            << QVariantMap{{"record", course}} << QVariantMap() << QStringList() << QStringList{"record"};
        QTest::newRow("undefined is left out") << QVariantMap{{"record", course}, {"count", QVariant()}}
                                               << QVariantMap() << QStringList() << QStringList{"record"};
        QTest::newRow("a whole double is a whole number")
            << QVariantMap{{"record", course}, {"count", 3.0}} << QVariantMap() << QStringList()
            << QStringList{"count", "record"};
        QTest::newRow("missing") << QVariantMap{{"count", 3}} << QVariantMap()
                                 << QStringList{"missing argument record"} << QStringList();
        QTest::newRow("unknown") << QVariantMap{{"record", course}, {"other", "x"}} << QVariantMap()
                                 << QStringList{"unknown argument other"} << QStringList();
        QTest::newRow("mistyped record (a map)")
            << QVariantMap{{"record", QVariantMap{{"id", 7}}}} << QVariantMap()
            << QStringList{"argument record: QVariantMap, not ScreenArgumentProbe"} << QStringList();
        QTest::newRow("mistyped record (a number)")
            << QVariantMap{{"record", 7}} << QVariantMap()
            << QStringList{"argument record: int, not ScreenArgumentProbe"} << QStringList();
        QTest::newRow("mistyped flag") << QVariantMap{{"record", course}, {"flag", "yes"}} << QVariantMap()
                                       << QStringList{"argument flag: QString, not bool"} << QStringList();
        QTest::newRow("a fraction is no whole number")
            << QVariantMap{{"record", course}, {"count", 2.5}} << QVariantMap()
            << QStringList{"argument count: double, not int"} << QStringList();
        QTest::newRow("mistyped object") << QVariantMap{{"record", course}, {"owner", 1}} << QVariantMap()
                                         << QStringList{"argument owner: int, not QObject*"} << QStringList();
        QTest::newRow("every fault") << QVariantMap{{"flag", 1}, {"other", 1}} << QVariantMap()
                                     << QStringList{"unknown argument other", "missing argument record",
                                                    "argument flag: int, not bool"}
                                     << QStringList();
        // What an owner lends every screen: the kind takes what it declares, checked as the rest, and
        // leaves what it does not.
        QTest::newRow("lent, taken and left")
            << QVariantMap{{"record", course}} << QVariantMap{{"owner", anObject}, {"notTaken", 1}}
            << QStringList() << QStringList{"owner", "record"};
        QTest::newRow("lent record") << QVariantMap() << QVariantMap{{"record", course}} << QStringList()
                                     << QStringList{"record"};
        QTest::newRow("lent, mistyped")
            << QVariantMap{{"record", course}} << QVariantMap{{"owner", "x"}}
            << QStringList{"argument owner: QString, not QObject*"} << QStringList();
        QTest::newRow("no object is an object")
            << QVariantMap{{"record", course}, {"owner", QVariant::fromValue(nullptr)}} << QVariantMap()
            << QStringList() << QStringList{"owner", "record"};
    }
    void openIsCheckedAgainstTheDeclaration()
    {
        QFETCH(QVariantMap, given);
        QFETCH(QVariantMap, lent);
        QFETCH(QStringList, faults);
        QFETCH(QStringList, taken);
        using Need = ScreenArgument::Need;
        const ScreenArguments declared{
            ScreenArgument::of<ScreenArgumentProbe>(QStringLiteral("record")),
            ScreenArgument::of<int>(QStringLiteral("count"), Need::optional),
            ScreenArgument::of<bool>(QStringLiteral("flag"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("owner"), Need::optional)};
        QVariantMap received{{QStringLiteral("stale"), 1}};
        QCOMPARE(ScreenRegistry::faults(declared, given, lent, &received), faults);
        QCOMPARE(received.keys(), taken);
        for (const QString &name : taken)
            QCOMPARE(received.value(name), given.contains(name) ? given.value(name) : lent.value(name));
    }

    // An object is of the declared class or derives from it.
    void objectsFitTheirClass()
    {
        QObject plain;
        QVERIFY(ScreenRegistry::fits(QMetaType::fromType<QObject *>(), QVariant::fromValue(&plain)));
        QVERIFY(!ScreenRegistry::fits(QMetaType::fromType<ScreenRegistry *>(), QVariant::fromValue(&plain)));
        ScreenRegistry registry;
        QVERIFY(ScreenRegistry::fits(QMetaType::fromType<ScreenRegistry *>(),
                                     QVariant::fromValue(static_cast<QObject *>(&registry))));
    }

    // A right open hands the screen what it takes; a wrong one is refused with the warning that fails
    // the running test (testsupport/RefusedScreens.h), here expected.
    void wrongOpenIsRefusedAndFailsTheTest()
    {
        ScreenRegistry registry;
        registry.registerKind(
            ScreenKind::todoActivityDetailMain, QUrl(QStringLiteral("qrc:/double.qml")),
            {ScreenArgument::of<qint64>(QStringLiteral("todoActivityId")),
             ScreenArgument::of<bool>(QStringLiteral("showDetailView"), ScreenArgument::Need::optional)},
            QUrl(QStringLiteral("qrc:/notFound.qml")));
        QCOMPARE(registry.arguments(ScreenKind::todoActivityDetailMain),
                 (QStringList{QStringLiteral("todoActivityId"), QStringLiteral("showDetailView")}));
        QCOMPARE(registry.notFound(ScreenKind::todoActivityDetailMain),
                 QUrl(QStringLiteral("qrc:/notFound.qml")));
        const QVariant right = registry.argumentsFor(
            ScreenKind::todoActivityDetailMain,
            {{QStringLiteral("todoActivityId"), 9}, {QStringLiteral("showDetailView"), false}});
        // A false flag is an argument like any other.
        QCOMPARE(right.toMap().keys(),
                 (QStringList{QStringLiteral("showDetailView"), QStringLiteral("todoActivityId")}));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "refused to open screen todoActivityDetailMain : "
                                               "argument todoActivityId: QString, not qlonglong")));
        QEXPECT_FAIL("", "the refusal's warning fails the running test", Continue);
        const QVariant wrong = registry.argumentsFor(
            ScreenKind::todoActivityDetailMain, {{QStringLiteral("todoActivityId"), QStringLiteral("9")}});
        QVERIFY(!wrong.isValid());
    }

    // Each typed opener writes an open that its kind's declaration takes as it stands.
    void typedOpenersOpenTheirKindsRightly_data()
    {
        QTest::addColumn<ScreenArguments>("declared");
        QTest::addColumn<QVariantMap>("opened");
        Course course;
        course.id = 11;
        QTest::newRow("course entry")
            << CoursePages::selfPacedArguments() << CourseRoutes::openSelfPaced(course).arguments;
        QTest::newRow("course entry, from feedback")
            << CoursePages::selfPacedArguments() << CourseRoutes::openSelfPaced(course, true).arguments;
        QTest::newRow("course entry, from QML")
            << CoursePages::selfPacedArguments()
            << CourseScreens::selfPaced(QVariant::fromValue(course), false);
        QTest::newRow("question screen")
            << TestPages::testInterfaceArguments()
            << AssessmentRoutes::openTestInterface(nullptr, nullptr, m_player.get(),
                                                   QVariant::fromValue(Secondary()), 4, 60, nullptr, nullptr)
                   .arguments;
        QTest::newRow("question screen without a player")
            << TestPages::testInterfaceArguments()
            << TestScreens::testInterface(nullptr, nullptr, QVariant(), 0, 0, nullptr, nullptr);
    }
    void typedOpenersOpenTheirKindsRightly()
    {
        QFETCH(ScreenArguments, declared);
        QFETCH(QVariantMap, opened);
        QCOMPARE(ScreenRegistry::faults(declared, opened), QStringList());
    }

    // Every kind the program registers opens through a typed opener: the rows are the registry's own
    // list of the kinds the program registers, so a kind registered without an opener fails its row.
    // Each open names its kind and passes the kind's declaration with what its owner lends, and the
    // screens' opener hands the very same arguments. An argument renamed in the declaration or in
    // either opener fails its row too.
    void everyRegisteredKindOpensThroughItsTypedOpener_data()
    {
        QTest::addColumn<ScreenKind>("kind");
        ScreenRegistry registry;
        registerProgramScreens(registry);
        for (ScreenKind kind : registry.registeredKinds())
            QTest::newRow(qPrintable(ScreenKinds::name(kind))) << kind;
    }
    void everyRegisteredKindOpensThroughItsTypedOpener()
    {
        QFETCH(ScreenKind, kind);
        ScreenRegistry registry;
        registerProgramScreens(registry);
        const std::optional<ScreenRegistry::Registration> registration = registry.registration(kind);
        QVERIFY(registration);
        QVERIFY(registration->declared);
        const QHash<ScreenKind, OpenerSample> samples = openerSamples();
        const auto sample = samples.constFind(kind);
        QVERIFY2(sample != samples.cend(),
                 qPrintable(
                     QStringLiteral("%1 is registered without a typed opener").arg(ScreenKinds::name(kind))));
        const QVariantMap &opened = sample->open.arguments;
        QCOMPARE(sample->open.kind, kind);
        QCOMPARE(ScreenRegistry::faults(registration->arguments, opened, sample->lent), QStringList());
        // Nothing is handed as a value the registry would take for an argument left out.
        for (auto it = opened.cbegin(); it != opened.cend(); ++it)
            QVERIFY2(it.value().isValid(), qPrintable(it.key()));
        if (!sample->fromScreens)
            return;
        const QVariantMap &fromScreens = *sample->fromScreens;
        QCOMPARE(fromScreens.keys(), opened.keys());
        for (auto it = opened.cbegin(); it != opened.cend(); ++it) {
            const QVariant handed = fromScreens.value(it.key());
            QVERIFY2(handed.metaType() == it.value().metaType(), qPrintable(it.key()));
            if (it.value().metaType().flags().testFlag(QMetaType::PointerToQObject))
                QCOMPARE(handed.value<QObject *>(), it.value().value<QObject *>());
            else if (it.value().canConvert<QString>())
                QCOMPARE(handed.toString(), it.value().toString());
        }
    }

    // The places that open another area's screen in C++ open it through that kind's opener: each open
    // names a kind the program registers and passes its declaration as it stands, so an argument
    // renamed in a declaration fails the caller's row as well as the opener's.
    void callersOpenThroughTheKindsDeclaration_data()
    {
        QTest::addColumn<ScreenOpen>("open");
        Course instructorLed = Course::sample();
        instructorLed.id = 71;
        instructorLed.type = CourseType::instructorLed;
        Course selfPaced = instructorLed;
        selfPaced.type = CourseType::selfPaced;
        QTest::newRow("course item, instructor-led") << CourseItemViewModel::openFor(instructorLed);
        QTest::newRow("course item, self-paced") << CourseItemViewModel::openFor(selfPaced);

        const auto pathItem = [](const QString &type, const QString &courseType) {
            LPItems item;
            item.id = 81;
            item.type = type;
            item.isLocked = false;
            TypeDetails details;
            details.id = 82;
            details.type = courseType;
            item.typeDetails = details;
            const LearningPathRules::ItemRoute route = LearningPathRules::itemRoute(item, std::nullopt);
            return ScreenOpen{route.kind, route.arguments};
        };
        QTest::newRow("path item, activity") << pathItem(QStringLiteral("learning_activity"), QString());
        QTest::newRow("path item, self-paced course")
            << pathItem(QStringLiteral("course"), QStringLiteral("self_paced"));
        QTest::newRow("path item, instructor-led course")
            << pathItem(QStringLiteral("course"), QStringLiteral("ilt"));

        PrimaryLearnList learnList;
        learnList.chooseLearningPath(QVariant(qint64(52)));
        QTest::newRow("course's path section")
            << ScreenOpen{ScreenKind::learningPathData, learnList.learningPathArguments()};

        const auto pushed = [](const std::function<void(AppState &)> &set) {
            AppState state;
            set(state);
            const std::optional<PushTargets::Target> target = PushTargets::firstPending(state);
            return target ? ScreenOpen{target->kind, target->arguments}
                          : ScreenOpen{ScreenKind::homeMain, {}};
        };
        QTest::newRow("push, course") << pushed([](AppState &state) { state.setCourse(Course::sample()); });
        QTest::newRow("push, learning path") << pushed([](AppState &state) { state.setLearningPathId(44); });
        QTest::newRow("push, activity") << pushed([](AppState &state) { state.setActivityId(55); });
        QTest::newRow("push, instructor-led course")
            << pushed([](AppState &state) { state.setIltCourses(ILTCourses::placeholder(66)); });

        const auto landed = [](const QString &path) {
            const std::optional<LinkLanding::Destination> destination = LinkLanding::destination(
                path, QStringLiteral("id=6"), QStringLiteral("https://learn.fjordline.example"));
            return destination ? ScreenOpen{ScreenKind(destination->kind), destination->arguments}
                               : ScreenOpen{ScreenKind::homeMain, {}};
        };
        QTest::newRow("link, event") << landed(QStringLiteral("/home/events/browse"));
        QTest::newRow("link, learning path") << landed(QStringLiteral("/home/learning-path/browse"));
        QTest::newRow("link, book") << landed(QStringLiteral("/home/books/browse"));
        QTest::newRow("link, course preview") << landed(QStringLiteral("/home/courses/course-preview"));
        QTest::newRow("link, instructor-led course")
            << landed(QStringLiteral("/home/courses/ilt-course-preview"));

        const auto tapped = [](ToDoTypes type, const QString &courseType) {
            TodoData todo;
            todo.id = 91;
            todo.type = type;
            todo.courseId = 92;
            todo.courseType = courseType;
            return TodoRouting::routeFor(todo).open;
        };
        QTest::newRow("to-do card, activity") << tapped(ToDoTypes::activity, QString());
        QTest::newRow("to-do card, self-paced course")
            << tapped(ToDoTypes::course, QStringLiteral("self_paced"));
        QTest::newRow("to-do card, instructor-led course")
            << tapped(ToDoTypes::course, QStringLiteral("ilt"));
        QTest::newRow("to-do card's path chip") << TodoRouting::learningPath(44);
    }
    void callersOpenThroughTheKindsDeclaration()
    {
        QFETCH(ScreenOpen, open);
        ScreenRegistry registry;
        registerProgramScreens(registry);
        const std::optional<ScreenRegistry::Registration> registration = registry.registration(open.kind);
        QVERIFY2(registration, qPrintable(ScreenKinds::name(open.kind)));
        QCOMPARE(ScreenRegistry::faults(registration->arguments, open.arguments), QStringList());
    }

    // The program registers the kinds its areas build, the ones the host, the lists and the player
    // open: the list the opener test walks is the program's own.
    void theProgramRegistersItsAreasKinds()
    {
        ScreenRegistry registry;
        registerProgramScreens(registry);
        const QList<ScreenKind> kinds = registry.registeredKinds();
        for (ScreenKind kind : {ScreenKind::selfPacedMain, ScreenKind::iltMain, ScreenKind::container,
                                ScreenKind::linkLanding, ScreenKind::eventMain, ScreenKind::feedBackShare})
            QVERIFY2(kinds.contains(kind), qPrintable(ScreenKinds::name(kind)));
        QVERIFY(std::is_sorted(kinds.cbegin(), kinds.cend()));
    }

    // Each area's screens singleton is offered to QML: a screen calls the opener by its name and gets
    // the arguments of the C++ opener.
    void screensOpenersAreOfferedToQml_data()
    {
        QTest::addColumn<QString>("call");
        // What the call hands as `start`: the record its kind takes.
        QTest::addColumn<QVariant>("start");
        QTest::addColumn<QStringList>("names");
        const QVariant item = QVariant::fromValue(Secondary());
        QTest::newRow("course entry")
            << "CourseScreens.selfPaced(start, true)" << QVariant::fromValue(Course())
            << CourseRoutes::openSelfPaced(Course(), true).arguments.keys();
        QTest::newRow("test intro")
            << "TestScreens.testIntro(lent, start, true)" << item
            << AssessmentRoutes::openTestIntro(nullptr, Secondary(), true).arguments.keys();
        QTest::newRow("question screen")
            << "TestScreens.testInterface(null, lent, start, 4, 60, null, null)" << item
            << AssessmentRoutes::openTestInterface(nullptr, nullptr, nullptr, item, 4, 60, nullptr, nullptr)
                   .arguments.keys();
        QTest::newRow("session page") << "PlayerScreens.session(start)" << item
                                      << PlayerRoutes::openSession(Secondary()).arguments.keys();
        PlayerRoutes::PlayerStart start;
        start.courseDetail = CourseDetail();
        PlayerRoutes::PlayerStart lending = start;
        // Lives as long as the rows that lend it.
        static QObject lent;
        lending.feedBackViewModel = &lent;
        QTest::newRow("player") << "PlayerScreens.container(start, lent)" << QVariant::fromValue(start)
                                << PlayerRoutes::openContainer(lending).arguments.keys();
        QTest::newRow("content page") << "ViewerScreens.contents(lent, start, true, true)" << item
                                      << ViewerRoutes::openContents(nullptr, Secondary()).arguments.keys();
        QTest::newRow("video page")
            << "ViewerScreens.videoPage(null, null, lent, 'https://a.example', 'https://b.example', true, "
               "false, true)"
            << QVariant() << ViewerRoutes::openVideoPage({}).arguments.keys();
        QTest::newRow("video page, from a to-do attachment")
            << "ViewerScreens.attachmentVideoPage(null, null, 'https://a.example', 'https://b.example')"
            << QVariant() << ViewerRoutes::openVideoPage({}).arguments.keys();
        QTest::newRow("learning path, enrolled page")
            << "LearningPathScreens.enrolledMain(51, true)" << QVariant()
            << LearningPathRoutes::openEnrolledMain(51, true).arguments.keys();
        QTest::newRow("link landing")
            << "ShellScreens.linkLanding(null, null, null, null)" << QVariant()
            << ShellRoutes::openLanding(nullptr, nullptr, nullptr, nullptr).arguments.keys();
        QTest::newRow("instructor-led entry")
            << "IltScreens.entry(start, false)" << QVariant::fromValue(ILTCourses::placeholder(3))
            << IltRoutes::openEntry(ILTCourses::placeholder(3)).arguments.keys();
        QTest::newRow("instructor-led enrolled detail")
            << "IltScreens.enrolledDetail(null, start, false, false, false)"
            << QVariant::fromValue(CourseDetail())
            << IltRoutes::openEnrolledDetail(nullptr, CourseDetail()).arguments.keys();
        QTest::newRow("instructor-led list") << "IltScreens.browseList(lent, null, null)" << QVariant()
                                             << IltRoutes::openBrowseList(nullptr).arguments.keys();
        QTest::newRow("instructor-led feed card")
            << "IltScreens.feedCard(start, true)" << QVariant::fromValue(FeedData())
            << IltRoutes::openFeedCard(FeedData()).arguments.keys();
        QTest::newRow("events page") << "EventScreens.eventsPage(null, null, null)" << QVariant()
                                     << EventRoutes::openMain(nullptr).arguments.keys();
        QTest::newRow("event feed card") << "EventScreens.feedCard(start)" << QVariant::fromValue(FeedData())
                                         << EventRoutes::openFeedCard(FeedData()).arguments.keys();
        QTest::newRow("learning paths page")
            << "LearningPathScreens.browsePage(null, null, null)" << QVariant()
            << LearningPathRoutes::openMain(nullptr).arguments.keys();
        QTest::newRow("learning-path feed card")
            << "LearningPathScreens.feedCard(start, true)" << QVariant::fromValue(FeedData())
            << LearningPathRoutes::openFeedCard(FeedData()).arguments.keys();
        QTest::newRow("books page") << "BookScreens.browseBooks(null, null, null)" << QVariant()
                                    << BookRoutes::openBrowseBooks(nullptr).arguments.keys();
        QTest::newRow("book feed card")
            << "BookScreens.feedCard(start, true)" << QVariant::fromValue(FeedData())
            << BookRoutes::openFeedCard(FeedData()).arguments.keys();
        QTest::newRow("learning path by id") << "LearningPathScreens.data(51, '', false, false)" << QVariant()
                                             << LearningPathRoutes::openData(51).arguments.keys();
        QTest::newRow("course search")
            << "BrowseScreens.courseSearch(null, lent, { snippetID: 4, isCourse: true })" << QVariant()
            << BrowseRoutes::openCourseSearch(nullptr, nullptr, {}).arguments.keys();
        QTest::newRow("to-do search")
            << "BrowseScreens.todoSearch({ showPopUp: false }, { toDoViewModel: lent })" << QVariant()
            << BrowseRoutes::openTodoSearch({}, {}).arguments.keys();
        QTest::newRow("feedback intro")
            << "FeedbackScreens.intro(lent, lent, null, false, true)" << QVariant()
            << FeedbackRoutes::openIntro(nullptr, nullptr, nullptr, false, true).arguments.keys();
    }
    void screensOpenersAreOfferedToQml()
    {
        QFETCH(QString, call);
        QFETCH(QVariant, start);
        QFETCH(QStringList, names);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml\nimport Velmora\nQtObject {\n"
                                         "  required property var start\n"
                                         "  required property QtObject lent\n"
                                         "  property var opened: %1\n}\n")
                              .arg(call)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/openers.qml")));
        QObject lent;
        const std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{QStringLiteral("start"), start}, {QStringLiteral("lent"), QVariant::fromValue(&lent)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        const QVariantMap opened = made->property("opened").toMap();
        QCOMPARE(opened.keys(), names);
    }

    // A to-do activity's uploaded video opens the video page in book mode, from the activity, with the
    // material and addresses the preview holds, as the kind declares them.
    void attachmentVideoOpensAsTheActivitysVideo()
    {
        Material material;
        material.id = 41;
        const QVariantMap opened = ViewerScreens::attachmentVideoPage(
            QVariant::fromValue(material), nullptr, QUrl(QStringLiteral("https://player.example/video/41")),
            QStringLiteral("https://player.example/page/41"));
        QCOMPARE(ScreenRegistry::faults(ViewerPages::videoPageArguments(), opened), QStringList());
        QCOMPARE(opened.value(QStringLiteral("isBookVideoPlayer")).toBool(), true);
        QCOMPARE(opened.value(QStringLiteral("isFromTodoActivity")).toBool(), true);
        QCOMPARE(opened.value(QStringLiteral("material")).value<Material>().id, material.id);
        QCOMPARE(opened.value(QStringLiteral("webViewUrl")).toString(),
                 QStringLiteral("https://player.example/page/41"));
    }

    // The player's screens opener takes a start as its openers give it; anything else (a map written by
    // hand, nothing) is refused with the warning that fails the running test (expected here), and the
    // open carries no course, so the player closes again rather than play a stand-in.
    void playerScreensRefuseAnythingButAStart_data()
    {
        QTest::addColumn<QVariant>("start");
        QTest::newRow("a map") << QVariant(QVariantMap{{QStringLiteral("coursDetail"), 7}});
        QTest::newRow("nothing") << QVariant();
    }
    void playerScreensRefuseAnythingButAStart()
    {
        QFETCH(QVariant, start);
        QObject feedback;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "refused to open screen container : start: .*, not PlayerStart")));
        QEXPECT_FAIL("", "a wrong open fails the running test", Continue);
        const QVariantMap opened = PlayerScreens::container(start, &feedback);
        QVERIFY(opened.isEmpty());
    }

    // The player's openers build their opens through PlayerRoutes::openContainer: each open passes the
    // `container` kind's check, and hands the player the very arguments the opener always handed it
    // (keys left out included, each value of its own type).
    void playerOpensPassAndKeepTheirArguments_data()
    {
        QTest::addColumn<QVariantMap>("opened");
        QTest::addColumn<QVariantMap>("expected");
        const QVariantMap resumeFlags{
            {QStringLiteral("isDetailActive"), true},        {QStringLiteral("isUnitCompleted"), false},
            {QStringLiteral("latestUnitIndex"), -1},         {QStringLiteral("isActiveFromFeed"), true},
            {QStringLiteral("showCompletionScreen"), false}, {QStringLiteral("showFeedBackScreen"), false},
            {QStringLiteral("showScrubbingAlert"), false}};
        {
            LastCourseViewModel model;
            QVariantMap expected = resumeFlags;
            expected.insert({{QStringLiteral("secondaryIndex"), 0},
                             {QStringLiteral("primaryIndex"), 0},
                             {QStringLiteral("showOverlay"), false}});
            QTest::newRow("resume page, nothing known") << model.playerArguments() << expected;
        }
        {
            LastCourseViewModel model;
            LastCourse last;
            last.id = 104;
            last.lastVisitedStructurePrimaryId = 10;
            last.lastVisitedStructureSecondaryId = 102;
            model.showLastCourse(last);
            Secondary first;
            first.structureSecondaryId = 101;
            Secondary second;
            second.structureSecondaryId = 102;
            CourseDetail detail;
            detail.id = 104;
            detail.isCourseCompleted = false;
            detail.structurePrimaryList = {Primary::make(10, 10, 2, true, QStringLiteral("Unit 10"), false,
                                                         false, QList<Secondary>{first, second})};
            model.handleData(detail);
            model.setShowOverlay(true);
            QVERIFY(model.primaryDetail());
            QVariantMap expected = resumeFlags;
            expected.insert({{QStringLiteral("secondaryIndex"), 1},
                             {QStringLiteral("primaryIndex"), 0},
                             {QStringLiteral("showOverlay"), true},
                             {QStringLiteral("primaryDetail"), QVariant::fromValue(*model.primaryDetail())},
                             {QStringLiteral("coursDetail"), QVariant::fromValue(detail)}});
            QTest::newRow("resume page, at its item") << model.playerArguments() << expected;
        }
        const QVariantMap listFlags{
            {QStringLiteral("isDetailActive"), false},     {QStringLiteral("isUnitCompleted"), false},
            {QStringLiteral("showOverlay"), false},        {QStringLiteral("showCompletionScreen"), false},
            {QStringLiteral("showFeedBackScreen"), false}, {QStringLiteral("showScrubbingAlert"), false}};
        {
            PrimaryLearnList list;
            QVariantMap expected = listFlags;
            // The unit detail is named, undefined, while no unit is open; the course detail is left
            // out while the list has no course of its own (never the sample course).
            expected.insert({{QStringLiteral("primaryDetail"), QVariant()},
                             {QStringLiteral("secondaryIndex"), -1},
                             {QStringLiteral("primaryIndex"), -1},
                             {QStringLiteral("latestUnitIndex"), -1},
                             {QStringLiteral("isActiveFromFeed"), false}});
            QTest::newRow("learn list without its course") << list.playerArguments() << expected;
        }
        {
            CourseDetailViewModel model;
            model.setSelectedPrimaryIndex(2);
            model.setLeastOpenPrimaryIndex(1);
            model.setLeastOpenPrimaryId(3005);
            model.setLeastOpenSecondaryIndex(3);
            PrimaryLearnList list;
            list.setCourseDetailVM(&model);
            list.setNavigate(true);
            QVariantMap expected = listFlags;
            // The view model has loaded no course: the open carries none.
            expected.insert({{QStringLiteral("primaryDetail"), QVariant()},
                             {QStringLiteral("secondaryIndex"), -1},
                             {QStringLiteral("primaryIndex"), 2},
                             {QStringLiteral("latestUnitIndex"), 2},
                             {QStringLiteral("isActiveFromFeed"), true},
                             {QStringLiteral("leastOpenPrimaryIndex"), 1},
                             {QStringLiteral("leastOpenPrimaryId"), qint64(3005)},
                             {QStringLiteral("leastOpenSecondaryIndex"), 3}});
            QTest::newRow("learn list with its course") << list.playerArguments() << expected;
        }
        // Each start value reaches the player under its own name.
        PlayerRoutes::PlayerStart start;
        PrimaryDetail unit;
        unit.structurePrimaryId = 3005;
        start.primaryDetail = unit;
        CourseDetail course;
        course.id = 7;
        start.courseDetail = course;
        start.primaryIndex = 2;
        start.secondaryIndex = 3;
        start.latestUnitIndex = 4;
        start.isDetailActive = start.isUnitCompleted = start.showOverlay = start.isActiveFromFeed = true;
        start.showCompletionScreen = start.showFeedBackScreen = start.showScrubbingAlert = true;
        start.leastOpen = PlayerRoutes::PlayerStart::LeastOpen{1, 3006, 5};
        QTest::newRow("every start value")
            << PlayerRoutes::openContainer(start).arguments
            << QVariantMap{{QStringLiteral("primaryDetail"), QVariant::fromValue(unit)},
                           {QStringLiteral("coursDetail"), QVariant::fromValue(course)},
                           {QStringLiteral("primaryIndex"), 2},
                           {QStringLiteral("secondaryIndex"), 3},
                           {QStringLiteral("latestUnitIndex"), 4},
                           {QStringLiteral("isDetailActive"), true},
                           {QStringLiteral("isUnitCompleted"), true},
                           {QStringLiteral("showOverlay"), true},
                           {QStringLiteral("isActiveFromFeed"), true},
                           {QStringLiteral("showCompletionScreen"), true},
                           {QStringLiteral("showFeedBackScreen"), true},
                           {QStringLiteral("showScrubbingAlert"), true},
                           {QStringLiteral("leastOpenPrimaryIndex"), 1},
                           {QStringLiteral("leastOpenPrimaryId"), qint64(3006)},
                           {QStringLiteral("leastOpenSecondaryIndex"), 5}};
        QCOMPARE(PlayerRoutes::openContainer(start).kind, ScreenKind::container);
    }
    void playerOpensPassAndKeepTheirArguments()
    {
        QFETCH(QVariantMap, opened);
        QFETCH(QVariantMap, expected);
        QCOMPARE(ScreenRegistry::faults(PlayerPages::playerArguments(), opened), QStringList());
        QCOMPARE(opened.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant value = opened.value(it.key());
            QVERIFY2(value.metaType() == it.value().metaType(), qPrintable(it.key()));
            // A course detail has no comparison of its own; its id tells which it is.
            if (it.value().metaType() == QMetaType::fromType<CourseDetail>())
                QCOMPARE(value.value<CourseDetail>().id, it.value().value<CourseDetail>().id);
            else if (it.value().isValid())
                QCOMPARE(value, it.value());
        }
    }

    // A refused open of a kind without a not-found page of its own shows the plain page that names the
    // kind and the id, with the way back, in place of the screen; the refusal fails the running test
    // (expected here).
    void aRefusedOpenShowsThePlainPage_data()
    {
        QTest::addColumn<QVariantMap>("given");
        QTest::addColumn<QString>("fault");
        QTest::newRow("mistyped item")
            << QVariantMap{{"secondary", "9"}} << "argument secondary: QString, not Secondary";
        QTest::newRow("missing item") << QVariantMap() << "missing argument secondary";
        QTest::newRow("unknown argument")
            << QVariantMap{{"secondary", QVariant::fromValue(PlayerPages::sampleSessionItem(true))},
                           {"other", 1}}
            << "unknown argument other";
    }
    void aRefusedOpenShowsThePlainPage()
    {
        QFETCH(QVariantMap, given);
        QFETCH(QString, fault);
        ScreenRegistry registry;
        const SharedOverride<ScreenRegistry> shared(registry);
        PlayerPages::registerSessionPage(registry);
        ShellScene scene;
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("refused to open screen session : ") + fault));
        QEXPECT_FAIL("", "a wrong open fails the running test", Continue);
        QQuickItem *loader =
            scene.show(QStringLiteral("ScreenLoader"), {{QStringLiteral("kind"), int(ScreenKind::session)},
                                                        {QStringLiteral("identifier"), QStringLiteral("9")},
                                                        {QStringLiteral("arguments"), given}});
        QVERIFY(loader);
        QVERIFY(loader->property("refused").toBool());
        QVERIFY(loader->property("registered").toBool());
        QTRY_VERIFY(scene.shown(QStringLiteral("unregisteredScreen")));
        // Not the session page.
        QVERIFY(!scene.find(QStringLiteral("schedule")));
        QCOMPARE(scene.find(QStringLiteral("unregisteredKind"))->property("text").toString(),
                 QStringLiteral("session · 9"));
        QVERIFY(scene.shown(QStringLiteral("unregisteredBack")));
    }

    // A double's names take any value and may be left out; what it does not name is left.
    void doublesTakeTheirNamesUntyped()
    {
        ScreenRegistry registry;
        registry.registerKind(ScreenKind::homeMain, QUrl(QStringLiteral("qrc:/double.qml")),
                              QStringList{QStringLiteral("kindName")});
        QCOMPARE(registry
                     .argumentsFor(ScreenKind::homeMain,
                                   {{QStringLiteral("kindName"), 3}, {QStringLiteral("other"), 1}})
                     .toMap()
                     .keys(),
                 QStringList{QStringLiteral("kindName")});
        QCOMPARE(registry.argumentsFor(ScreenKind::homeMain, {}).toMap().size(), 0);
        QVERIFY(registry.argumentsFor(ScreenKind::homeMain, {}).isValid());
        const std::optional<ScreenRegistry::Registration> saved = registry.registration(ScreenKind::homeMain);
        QVERIFY(saved);
        QVERIFY(!registry.registration(ScreenKind::allCourses));
    }
};

VELMORA_TEST_MAIN(TestScreenRegistry)
#include "tst_ScreenRegistry.moc"
