#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include "app/MainViewModel.h"
#include "app/UniversalLinkNavigation.h"
#include "auth/AuthViewModel.h"
#include "course/CourseDetailViewModel.h"
#include "course/CoursesViewModel.h"
#include "feedback/FeedbackState.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "localisation/LocalizationViewModel.h"
#include "shell/AppUpdateViewModel.h"
#include "shell/HostPanels.h"
#include "shell/HostState.h"
#include "shell/LastCourseViewModel.h"
#include "shell/ScreenKinds.h"
#include "snippet/ShareExtensionResponse.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"

class AssignTodoUserListViewModel;
class EventViewmodel;
class GlobalSearchViewModel;
class BrowseBookViewModel;
class BrowseLearningPathViewModel;
class SnippetViewModel;
class JournalViewmodel;
class LastActiveSessionViewModel;
class PermissionsViewModel;
class PushTargets;
class ShellNavigation;

// The screen of a signed-in learner: the selected tab screen above the tab bar, the screen of the
// first pending target pushed over them, and the link landing in their place while a link is pending.
// Each time it comes on screen it runs, in order: the analytics user id, "user_domain" and event, the
// 14-day token check, and inside the check's completion the learning-time upload, the tab landing,
// the update check, the resume check and the last-active-session report (both while signed in), the
// push's tab and the permission fetch. It owns the state its screens share and the view models of its
// table; the main and sign-in view models and the link holder are the root's.
class SignedInHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view model makes the host")
    Q_PROPERTY(bool preventScreenshotScreenrecord READ preventScreenshotScreenrecord CONSTANT)
    // The capture guard over the tab area is on: the home tab with the stored switch on.
    Q_PROPERTY(bool protectsTabArea READ protectsTabArea NOTIFY tabChanged)
    // The registered kind of the selected tab's screen (a ScreenKinds value).
    Q_PROPERTY(int tabScreenKind READ tabScreenKind NOTIFY tabChanged)
    Q_PROPERTY(HostState *state READ state CONSTANT)
    Q_PROPERTY(UniversalLinkNavigation *linkNavigation READ linkNavigation CONSTANT)
    Q_PROPERTY(CourseDetailViewModel *courseViewModel READ courseViewModel CONSTANT)
    Q_PROPERTY(DeleteTodoViewModel *deleteTodoViewModel READ deleteTodoViewModel CONSTANT)
    Q_PROPERTY(TodoDetailsViewModel *todoActivityDetailVm READ todoActivityDetailVm CONSTANT)
    Q_PROPERTY(ToDoMainViewModel *todoMainViewmodel READ todoMainViewmodel CONSTANT)
    Q_PROPERTY(FeedbackState *feedBackViewModel READ feedBackViewModel CONSTANT)
    // The shell's own to-do filter, shared by the to-do screen and the filter sheet (not the root's).
    Q_PROPERTY(FilterSearchViewModel *todoFilterSearchVm READ todoFilterSearchVm CONSTANT)
    // The panels, sheets, result toasts and alert over the tabs.
    Q_PROPERTY(HostPanels *panels READ panels CONSTANT)
    // What the host hands every screen it shows, by name; a screen's registration picks what it takes.
    Q_PROPERTY(QVariantMap environment READ environment NOTIFY environmentChanged)
    Q_PROPERTY(QString userName READ userName CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(MainViewModel *mainViewModel READ mainViewModel CONSTANT)
    Q_PROPERTY(AuthViewModel *authViewModel READ authViewModel CONSTANT)
    // The root's update check (read by the update prompt) and resume check (the resume page); null
    // for a host made without a root.
    Q_PROPERTY(AppUpdateViewModel *appUpdateViewModel READ appUpdateViewModel NOTIFY environmentChanged)
    Q_PROPERTY(LastCourseViewModel *lastCourseVM READ lastCourseVM NOTIFY environmentChanged)

public:
    // `linkNavigation` is the root's link holder; without one (tours, tests) the host keeps its own,
    // with no link pending. `screenHeight` sizes the journal to-do sheet.
    SignedInHost(MainViewModel &mainViewModel, AuthViewModel &authViewModel, QObject *parent = nullptr,
                 UniversalLinkNavigation *linkNavigation = nullptr, qreal screenHeight = 0);
    ~SignedInHost() override;

    bool protectsTabArea() const;
    int tabScreenKind() const;
    // The tab screen's kind for a tab.
    static ScreenKind tabScreenKind(MainTabBarItem tab);
    HostState *state() const { return m_state; }
    UniversalLinkNavigation *linkNavigation() const { return m_linkNavigation; }
    CourseDetailViewModel *courseViewModel() const { return m_courseViewModel; }
    DeleteTodoViewModel *deleteTodoViewModel() const { return m_deleteTodoViewModel; }
    TodoDetailsViewModel *todoActivityDetailVm() const { return m_todoActivityDetailVm; }
    ToDoMainViewModel *todoMainViewmodel() const { return m_todoMainViewmodel; }
    FeedbackState *feedBackViewModel() const { return m_feedBackViewModel; }
    FilterSearchViewModel *todoFilterSearchVm() const { return m_todoFilterSearchVm; }
    HostPanels *panels() const { return m_panels; }
    PushTargets *pushTargets() const { return m_pushTargets; }
    // The root's share intake answer (the composer's sheet toggle), when there is one.
    void setShareExtension(ShareExtensionResponse *shareExtension);
    // The root's events list, which the Browse tab's events page shows ("eventVM").
    void setEventList(EventViewmodel *events);
    // The root's global search, which the search bar and screens read ("globalSearchViewModel").
    void setGlobalSearch(GlobalSearchViewModel *search);
    // The root's learning-path catalogue, which the Browse tab's learning-path category shows
    // ("browseLearningPathVm").
    void setLearningPathList(BrowseLearningPathViewModel *learningPaths);
    // The root's book catalogue, which the Browse tab's book category shows ("browseBookVm").
    void setBookList(BrowseBookViewModel *books);
    // The root's snippet list, lent to the Browse tab as "snippetVM".
    void setSnippetList(SnippetViewModel *snippets);
    // The root's language model, handed to the screens as "localizationVm".
    void setLocalizationViewModel(LocalizationViewModel *localizationViewModel);
    QVariantMap environment() const;
    // The root's update and resume checks, handed to the prompt, the page and the screens.
    void setHostChecks(AppUpdateViewModel *appUpdate, LastCourseViewModel *lastCourse);
    // The root's to-do forms ("todoAddActivityVM", "todoAddCourseVM", "todoTagsVM"), whose successes
    // the to-do screen toasts and reloads on.
    void setTodoForms(TodoAddActivityViewmodel *addActivity, TodoAddCourseViewModel *addCourse,
                      TodoKnowledgeAreaTagViewModal *tags);
    // The root's Browse lists ("coursesViewModel", "instructorLedCourseViewModel"), which the Browse
    // tab shows.
    void setBrowseLists(CoursesViewModel *courses, InstructorLedCourseViewModel *instructorLed);
    // The root's learning-path view model ("learningPathPreviewDetailVm"), which the path pages a push
    // opens share.
    void setLearningPathViewModel(QObject *viewModel);
    // The root's journal view model, which the journal cards write the opened entry into
    // ("journalViewmodel").
    void setJournalViewModel(JournalViewmodel *viewModel);
    AppUpdateViewModel *appUpdateViewModel() const { return m_appUpdateViewModel; }
    LastCourseViewModel *lastCourseVM() const { return m_lastCourseVM; }

    // The stored switch as it was when the host was built.
    bool preventScreenshotScreenrecord() const { return m_preventScreenshotScreenrecord; }
    QString userName() const { return m_userName; }
    QString email() const { return m_email; }
    MainViewModel *mainViewModel() const { return &m_mainViewModel; }
    AuthViewModel *authViewModel() const { return &m_authViewModel; }
    PermissionsViewModel *permissionsViewModel() const { return m_permissionsViewModel; }
    LastActiveSessionViewModel *lastActiveSessionViewModel() const { return m_lastActiveSessionViewModel; }
    // The host's assign sheets' view model ("assignTodoVm"), whose successes the host toasts.
    AssignTodoUserListViewModel *assignTodoVm() const { return m_assignTodoVm; }

    // Shows this user's name and address (the tour's host has no stored user).
    void showUser(const QString &userName, const QString &email);

    // Runs the start-up duties; call each time the host comes on screen.
    Q_INVOKABLE void appeared();

    // The view is laid out: the pending target, if any, is pushed now.
    Q_INVOKABLE void laidOut();
    // The pushed screen of a target asked to go and the view popped it; the target stays set.
    Q_INVOKABLE void targetScreenDismissed();
    // The view popped a screen it pushed for openScreenRequested.
    Q_INVOKABLE void openedScreenClosed();

signals:
    // The token check completed and the steps inside it have been started.
    void startUpContinued();
    void tabChanged();
    void environmentChanged();
    // Push the screen of a pending target (kind: a ScreenKinds value) over the tabs.
    void targetPushRequested(int kind, const QString &identifier, const QVariantMap &arguments);
    // The target of the pushed screen was cleared elsewhere: pop its screen.
    void targetPopRequested();
    // Push a screen that another screen asked for through a navigation interface.
    void openScreenRequested(int kind);
    // A link was handed over: its landing comes to the top. The host's sheets and panels are already
    // closed; the view closes the screens it pushed over the landing.
    void landingRaiseRequested();

private:
    void continueStartUp();
    void traceTabArea() const;

    MainViewModel &m_mainViewModel;
    AuthViewModel &m_authViewModel;
    HostState *m_state = nullptr;
    UniversalLinkNavigation *m_linkNavigation = nullptr;
    CourseDetailViewModel *m_courseViewModel = nullptr;
    DeleteTodoViewModel *m_deleteTodoViewModel = nullptr;
    TodoDetailsViewModel *m_todoActivityDetailVm = nullptr;
    ToDoMainViewModel *m_todoMainViewmodel = nullptr;
    FeedbackState *m_feedBackViewModel = nullptr;
    FilterSearchViewModel *m_todoFilterSearchVm = nullptr;
    HostPanels *m_panels = nullptr;
    PushTargets *m_pushTargets = nullptr;
    ShellNavigation *m_navigation = nullptr;
    QPointer<ShareExtensionResponse> m_shareExtension;
    QPointer<LocalizationViewModel> m_localizationViewModel;
    QPointer<EventViewmodel> m_eventList;
    QPointer<GlobalSearchViewModel> m_globalSearch;
    QPointer<BrowseLearningPathViewModel> m_learningPathList;
    QPointer<BrowseBookViewModel> m_bookList;
    QPointer<SnippetViewModel> m_snippetList;
    QPointer<AppUpdateViewModel> m_appUpdateViewModel;
    QPointer<LastCourseViewModel> m_lastCourseVM;
    QPointer<QObject> m_learningPathViewModel;
    QPointer<JournalViewmodel> m_journalViewModel;
    QPointer<TodoAddActivityViewmodel> m_todoAddActivityVM;
    QPointer<TodoAddCourseViewModel> m_todoAddCourseVM;
    QPointer<TodoKnowledgeAreaTagViewModal> m_todoTagsVM;
    QPointer<CoursesViewModel> m_coursesViewModel;
    QPointer<InstructorLedCourseViewModel> m_instructorLedCourseViewModel;
    PermissionsViewModel *m_permissionsViewModel = nullptr;
    LastActiveSessionViewModel *m_lastActiveSessionViewModel = nullptr;
    AssignTodoUserListViewModel *m_assignTodoVm = nullptr;
    bool m_preventScreenshotScreenrecord = false;
    QString m_userName;
    QString m_email;
};
