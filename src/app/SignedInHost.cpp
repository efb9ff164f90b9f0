#include "app/SignedInHost.h"

#include "assign/AssignTodoUserListViewModel.h"

#include "api/AppSettings.h"
#include "app/LastActiveSessionViewModel.h"
#include "app/MainViewModel.h"
#include "app/PermissionsViewModel.h"
#include "auth/AuthViewModel.h"
#include "base/Analytics.h"
#include "base/Auth.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "book/BrowseBookViewModel.h"
#include "event/EventViewmodel.h"
#include "feedback/FeedBackViewModel.h"
#include "journal/JournalViewmodel.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "search/GlobalSearchViewModel.h"
#include "shell/FirebaseService.h"
#include "shell/HostChecks.h"
#include "shell/LinkLanding.h"
#include "shell/PushTargets.h"
#include "shell/ShellNavigation.h"
#include "shell/ShellRoutes.h"
#include "state/AppState.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcHost, "velmora.shell.host", QtWarningMsg)

SignedInHost::SignedInHost(MainViewModel &mainViewModel, AuthViewModel &authViewModel, QObject *parent,
                           UniversalLinkNavigation *linkNavigation, qreal screenHeight)
    : QObject(parent), m_mainViewModel(mainViewModel), m_authViewModel(authViewModel),
      m_state(new HostState(screenHeight, this)),
      m_linkNavigation(linkNavigation ? linkNavigation : new UniversalLinkNavigation(this)),
      m_courseViewModel(new CourseDetailViewModel(Course::sample(), this)),
      m_deleteTodoViewModel(new DeleteTodoViewModel(this)),
      m_todoActivityDetailVm(new TodoDetailsViewModel(this)),
      m_todoMainViewmodel(new ToDoMainViewModel(this)), m_feedBackViewModel(new FeedBackViewModel(this)),
      m_todoFilterSearchVm(new FilterSearchViewModel(this)),
      m_panels(new HostPanels(*m_state, mainViewModel, *m_courseViewModel, *m_deleteTodoViewModel, this)),
      m_pushTargets(new PushTargets(AppState::shared(), this)),
      m_navigation(new ShellNavigation(mainViewModel, this)),
      m_permissionsViewModel(new PermissionsViewModel(this)),
      m_lastActiveSessionViewModel(new LastActiveSessionViewModel(this)),
      m_assignTodoVm(new AssignTodoUserListViewModel(this)),
      m_preventScreenshotScreenrecord(ProtectionSettings::preventScreenshotScreenrecord())
{
    if (const std::optional<User> user = Auth::user()) {
        m_userName = (user->firstName + QLatin1Char(' ') + user->lastName).trimmed();
        m_email = user->email;
    }
    // Every connection below ends with the host (its own objects, or `this` as the context).
    connect(&m_mainViewModel, &MainViewModel::selectedMainTabBarItemChanged, this, &SignedInHost::tabChanged);
    connect(this, &SignedInHost::tabChanged, this, &SignedInHost::traceTabArea);
    connect(m_pushTargets, &PushTargets::pushRequested, this,
            [this](ScreenKind kind, const QString &identifier, const QVariantMap &arguments) {
                // The screen also takes what it declares of the environment, which the view lends.
                emit targetPushRequested(static_cast<int>(kind), identifier, arguments);
            });
    connect(m_pushTargets, &PushTargets::popRequested, this, &SignedInHost::targetPopRequested);
    // The host's own assign sheets' successes reach its toasts through the results hub.
    HostResults &results = HostResults::shared();
    connect(m_assignTodoVm, &AssignTodoUserListViewModel::assignCourseApiSuccess, &results,
            &HostResults::assignCourseApiSuccess);
    connect(m_assignTodoVm, &AssignTodoUserListViewModel::assignEventApiSuccess, &results,
            &HostResults::assignEventApiSuccess);
    connect(m_assignTodoVm, &AssignTodoUserListViewModel::assignSnippetApiSuccess, &results,
            &HostResults::assignSnippetApiSuccess);
    connect(m_navigation, &ShellNavigation::openRequested, this,
            [this](ScreenKind kind) { emit openScreenRequested(static_cast<int>(kind)); });
    // Each link handed over, the same one again included, brings its landing to the top: nothing the
    // learner had open stays over it, and nothing beneath it takes an action meant for it.
    connect(m_linkNavigation, &UniversalLinkNavigation::pathChanged, this, [this] {
        if (m_linkNavigation->path().isEmpty())
            return;
        m_panels->linkHanded();
        emit landingRaiseRequested();
    });
}

SignedInHost::~SignedInHost() = default;

bool SignedInHost::protectsTabArea() const
{
    return m_preventScreenshotScreenrecord &&
           m_mainViewModel.selectedMainTabBarItem() == MainTabBarItem::home;
}

ScreenKind SignedInHost::tabScreenKind(MainTabBarItem tab)
{
    switch (tab) {
    case MainTabBarItem::home:
        return ScreenKind::homeMain;
    case MainTabBarItem::mytodos:
        return ScreenKind::myTodoMain;
    case MainTabBarItem::browse:
        return ScreenKind::allCourses;
    case MainTabBarItem::myJournal:
        return ScreenKind::journalMain;
    }
    return ScreenKind::homeMain;
}

int SignedInHost::tabScreenKind() const
{
    return static_cast<int>(tabScreenKind(m_mainViewModel.selectedMainTabBarItem()));
}

void SignedInHost::setShareExtension(ShareExtensionResponse *shareExtension)
{
    m_shareExtension = shareExtension;
    emit environmentChanged();
}

void SignedInHost::setEventList(EventViewmodel *events)
{
    m_eventList = events;
    emit environmentChanged();
}

void SignedInHost::setGlobalSearch(GlobalSearchViewModel *search)
{
    m_globalSearch = search;
    emit environmentChanged();
}

void SignedInHost::setLearningPathList(BrowseLearningPathViewModel *learningPaths)
{
    m_learningPathList = learningPaths;
    emit environmentChanged();
}

void SignedInHost::setBookList(BrowseBookViewModel *books)
{
    m_bookList = books;
    emit environmentChanged();
}

void SignedInHost::setSnippetList(SnippetViewModel *snippets)
{
    m_snippetList = snippets;
    emit environmentChanged();
}

void SignedInHost::setLocalizationViewModel(LocalizationViewModel *localizationViewModel)
{
    m_localizationViewModel = localizationViewModel;
    emit environmentChanged();
}

void SignedInHost::setHostChecks(AppUpdateViewModel *appUpdate, LastCourseViewModel *lastCourse)
{
    m_appUpdateViewModel = appUpdate;
    m_lastCourseVM = lastCourse;
    emit environmentChanged();
}

void SignedInHost::setTodoForms(TodoAddActivityViewmodel *addActivity, TodoAddCourseViewModel *addCourse,
                                TodoKnowledgeAreaTagViewModal *tags)
{
    m_todoAddActivityVM = addActivity;
    m_todoAddCourseVM = addCourse;
    m_todoTagsVM = tags;
    emit environmentChanged();
}

void SignedInHost::setBrowseLists(CoursesViewModel *courses, InstructorLedCourseViewModel *instructorLed)
{
    m_coursesViewModel = courses;
    m_instructorLedCourseViewModel = instructorLed;
    emit environmentChanged();
}

void SignedInHost::setJournalViewModel(JournalViewmodel *viewModel)
{
    m_journalViewModel = viewModel;
    emit environmentChanged();
}

void SignedInHost::setLearningPathViewModel(QObject *viewModel)
{
    m_learningPathViewModel = viewModel;
    emit environmentChanged();
}

QVariantMap SignedInHost::environment() const
{
    // What the link landing takes, through its opener; the host lends it every screen with the rest.
    QVariantMap environment =
        ShellRoutes::openLanding(m_linkNavigation, m_state, m_courseViewModel, &m_mainViewModel).arguments;
    environment.insert({{QStringLiteral("authViewModel"), QVariant::fromValue(&m_authViewModel)},
                        {QStringLiteral("deleteTodoViewModel"), QVariant::fromValue(m_deleteTodoViewModel)},
                        {QStringLiteral("todoActivityDetailVm"), QVariant::fromValue(m_todoActivityDetailVm)},
                        {QStringLiteral("feedBackViewModel"), QVariant::fromValue(m_feedBackViewModel)},
                        {QStringLiteral("todoFilterSearchVm"), QVariant::fromValue(m_todoFilterSearchVm)},
                        {QStringLiteral("assignTodoVm"), QVariant::fromValue(m_assignTodoVm)}});
    if (m_learningPathViewModel)
        environment.insert(QStringLiteral("learningPathPreviewDetailVm"),
                           QVariant::fromValue(m_learningPathViewModel.data()));
    if (m_journalViewModel)
        environment.insert(QStringLiteral("journalViewmodel"),
                           QVariant::fromValue(m_journalViewModel.data()));
    if (m_shareExtension)
        environment.insert(QStringLiteral("shareExtension"), QVariant::fromValue(m_shareExtension.data()));
    // The host's review view model, which the Home tab's snippet cards and the global search send
    // their helpful marks and reports through.
    if (m_panels)
        environment.insert(QStringLiteral("snippetReviewViewModel"),
                           QVariant::fromValue(m_panels->snippetReviewViewModel()));
    if (m_eventList)
        environment.insert(QStringLiteral("eventVM"), QVariant::fromValue(m_eventList.data()));
    if (m_globalSearch)
        environment.insert(QStringLiteral("globalSearchViewModel"),
                           QVariant::fromValue(m_globalSearch.data()));
    if (m_learningPathList)
        environment.insert(QStringLiteral("browseLearningPathVm"),
                           QVariant::fromValue(m_learningPathList.data()));
    if (m_bookList)
        environment.insert(QStringLiteral("browseBookVm"), QVariant::fromValue(m_bookList.data()));
    if (m_snippetList)
        environment.insert(QStringLiteral("snippetVM"), QVariant::fromValue(m_snippetList.data()));
    if (m_localizationViewModel)
        environment.insert(QStringLiteral("localizationVm"),
                           QVariant::fromValue(m_localizationViewModel.data()));
    if (m_appUpdateViewModel)
        environment.insert(QStringLiteral("appUpdateViewModel"),
                           QVariant::fromValue(m_appUpdateViewModel.data()));
    if (m_lastCourseVM)
        environment.insert(QStringLiteral("lastCourseVM"), QVariant::fromValue(m_lastCourseVM.data()));
    if (m_todoAddActivityVM)
        environment.insert(QStringLiteral("todoAddActivityVM"),
                           QVariant::fromValue(m_todoAddActivityVM.data()));
    if (m_todoAddCourseVM)
        environment.insert(QStringLiteral("todoAddCourseVM"), QVariant::fromValue(m_todoAddCourseVM.data()));
    if (m_todoTagsVM)
        environment.insert(QStringLiteral("todoTagsVM"), QVariant::fromValue(m_todoTagsVM.data()));
    if (m_coursesViewModel)
        environment.insert(QStringLiteral("coursesViewModel"),
                           QVariant::fromValue(m_coursesViewModel.data()));
    if (m_instructorLedCourseViewModel)
        environment.insert(QStringLiteral("instructorLedCourseViewModel"),
                           QVariant::fromValue(m_instructorLedCourseViewModel.data()));
    return environment;
}

void SignedInHost::traceTabArea() const
{
    qCDebug(lcHost) << "ShareExtension sheet toggle"
                    << (m_shareExtension && m_shareExtension->addSnippetSheetToggle());
}

void SignedInHost::showUser(const QString &userName, const QString &email)
{
    m_userName = userName;
    m_email = email;
}

void SignedInHost::appeared()
{
    Analytics &analytics = Analytics::shared();
    analytics.setUserID(FirebaseService::createUUID());
    analytics.setUserProperty(AppSettings::shared().getHost(), QStringLiteral("user_domain"));
    analytics.logEvent(QStringLiteral("ROZUDERIVU"), {});
    QPointer<SignedInHost> self(this);
    m_mainViewModel.checkTokenValidityAndRefresh([self] {
        if (self)
            self->continueStartUp();
    });
}

void SignedInHost::continueStartUp()
{
    LearningTimeUploader::shared().processPendingAPICalls();
    if (!ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue())
        m_mainViewModel.setSelectedMainTabBarItem(MainTabBarItem::home);
    QPointer<HostState> state(m_state);
    UpdateCheck::shared().checkForUpdate([state] {
        if (state)
            state->setDisplayUpdatePopUp(true);
    });
    if (m_authViewModel.isUserLoggedIn()) {
        qCDebug(lcHost) << "lastCourseVM.checkLastCourseVisited in MCV";
        ResumeCheck::shared().checkLastCourseVisited(m_mainViewModel);
        m_lastActiveSessionViewModel->updateLastActiveSession();
    }

    AppState &appState = AppState::shared();
    const std::optional<QString> push = appState.fromPush();
    const QHash<QString, MainTabBarItem> pushTabs{
        {QStringLiteral("new_courses"), MainTabBarItem::browse},
        {QStringLiteral("new_learning_journal"), MainTabBarItem::myJournal},
        {QStringLiteral("no_learning"), MainTabBarItem::home}};
    if (push && pushTabs.contains(*push)) {
        m_mainViewModel.setSelectedMainTabBarItem(pushTabs.value(*push));
        appState.setFromPush(std::nullopt);
    }

    m_permissionsViewModel->getPermissions();
    emit startUpContinued();
}

void SignedInHost::laidOut()
{
    traceTabArea();
    m_pushTargets->update();
}

void SignedInHost::targetScreenDismissed()
{
    m_pushTargets->dismissed();
}

void SignedInHost::openedScreenClosed()
{
    m_navigation->screenClosed();
}
