#include "shell/HostPanels.h"

#include "app/MainViewModel.h"
#include "assign/AssignScreens.h"
#include "auth/KeychainViewModel.h"
#include "base/Clock.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/User.h"
#include "course/CourseDetailViewModel.h"
#include "journal/JournalRoutes.h"
#include "shell/CopyLinkAction.h"
#include "shell/HostState.h"
#include "shell/ScreenKinds.h"
#include "state/AppState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/TodoRoutes.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPanels, "velmora.shell.panels", QtWarningMsg)

namespace {

// Installed on the main thread at start-up and by tests; read on the main thread.
HostResults *installedResults = nullptr;

// Read by the rebuilt root: it skips its splash once.
QString disableSplashKey()
{
    return QStringLiteral("disableSplash");
}

} // namespace

HostResults &HostResults::shared()
{
    static HostResults program;
    return installedResults ? *installedResults : program;
}

void HostResults::setShared(HostResults *instance)
{
    installedResults = instance;
}

HostPanels::HostPanels(HostState &state, MainViewModel &mainViewModel, CourseDetailViewModel &courseViewModel,
                       DeleteTodoViewModel &deleteTodoViewModel, QObject *parent)
    : QObject(parent), m_state(state), m_mainViewModel(mainViewModel), m_courseViewModel(courseViewModel),
      m_deleteTodoViewModel(deleteTodoViewModel), m_snippetReviewViewModel(new SnippetReviewVM(this)),
      m_copyLink(new CopyLinkAction(this))
{
    // The host copies every kind that has a share link.
    m_copyLink->setToastFlag(new FlagBinding(&m_state, QStringLiteral("showCopyToast"), m_copyLink));
    connect(m_copyLink, &CopyLinkAction::copyRefusalChanged, this, &HostPanels::copyRefusalChanged);
    // Every connection has this object as its context, so they end with the host.
    connect(&m_state, &HostState::showOptionsChanged, this, &HostPanels::optionPanelShownChanged);
    connect(&m_mainViewModel, &MainViewModel::showOptionsChanged, this, &HostPanels::optionPanelShownChanged);
    // The alert opens once the change that raised it is complete: a view model that raises it and
    // then sets its `currentAlert` in the same turn gets the content of that alert.
    // Each raise is noted at once, so that an alert lowered and raised again before the update runs
    // (a confirmation answered, then the reply's notice) still gets its new content.
    const auto noteRaise = [this] {
        if (m_state.showDeleteAlert() || m_courseViewModel.isAlertPresented())
            m_alertRaised = true;
    };
    connect(&m_state, &HostState::showDeleteAlertChanged, this, noteRaise);
    connect(&m_courseViewModel, &CourseDetailViewModel::isAlertPresentedChanged, this, noteRaise);
    connect(&m_state, &HostState::showDeleteAlertChanged, this, &HostPanels::updateAlert,
            Qt::QueuedConnection);
    connect(&m_courseViewModel, &CourseDetailViewModel::isAlertPresentedChanged, this,
            &HostPanels::updateAlert, Qt::QueuedConnection);

    HostResults &results = HostResults::shared();
    connect(&results, &HostResults::assignSnippetApiSuccess, this, [this](bool success) {
        if (success)
            raiseToastLater(&HostState::setShowAssignedSnippetToast);
    });
    connect(&results, &HostResults::assignEventApiSuccess, this, [this](bool success) {
        if (success)
            raiseToastLater(&HostState::setShowAssignedEventToast);
    });
    connect(&results, &HostResults::assignCourseApiSuccess, this, [this](bool success) {
        if (success)
            raiseToastLater(&HostState::setShowAssignedCourseToast);
    });
    const auto reported = [this](bool success) {
        if (success)
            raiseToastLater(&HostState::setShowReportToast);
    };
    connect(&results, &HostResults::dismissPage, this, reported);
    connect(m_snippetReviewViewModel, &SnippetReviewVM::dismissPage, this, reported);

    // Each toast stays its display time, then its flag goes back to false (a tap clears it earlier).
    const auto clearsAfterShowing = [this](void (HostState::*changed)(), bool (HostState::*getter)() const,
                                           void (HostState::*setter)(bool)) {
        connect(&m_state, changed, this, [this, getter, setter] {
            if ((m_state.*getter)())
                Clock::shared().singleShot(toastShownMs, this, [this, setter] { (m_state.*setter)(false); });
        });
    };
    clearsAfterShowing(&HostState::showAssignedSnippetToastChanged, &HostState::showAssignedSnippetToast,
                       &HostState::setShowAssignedSnippetToast);
    clearsAfterShowing(&HostState::showAssignedEventToastChanged, &HostState::showAssignedEventToast,
                       &HostState::setShowAssignedEventToast);
    clearsAfterShowing(&HostState::showAssignedCourseToastChanged, &HostState::showAssignedCourseToast,
                       &HostState::setShowAssignedCourseToast);
    clearsAfterShowing(&HostState::showReportToastChanged, &HostState::showReportToast,
                       &HostState::setShowReportToast);
}

HostPanels::AlertContent HostPanels::alertFor(bool showDeleteAlert, bool fromCopyLink,
                                              CurrentAlert currentAlert,
                                              const std::optional<QStringList> &permissions)
{
    if (showDeleteAlert)
        return DeleteConfirmation;
    if (!fromCopyLink)
        return NoPermissionNotice;
    switch (currentAlert) {
    case CurrentAlert::first:
        // The server decides access: only a list that is there and lacks the permission refuses.
        if (permissions && !permissions->contains(QStringLiteral("self_enroll_courses")))
            return NoPermissionNotice;
        return UnenrolConfirmation;
    case CurrentAlert::second:
        return UnenrolledNotice;
    case CurrentAlert::third:
        return NoPermissionNotice;
    }
    return NoPermissionNotice;
}

double HostPanels::filterSheetHeight(double available, double sheetHeight)
{
    return available < sheetHeight ? filterSheetShare * available : sheetHeight;
}

int HostPanels::accountSwitcherProfileType() const
{
    return KeychainViewModel::sharedInstance().emails().size() < 2 ? 2 : 1;
}

bool HostPanels::optionPanelShown() const
{
    return m_mainViewModel.showOptions() || m_state.showOptions();
}

void HostPanels::updateAlert()
{
    const bool presented = m_state.showDeleteAlert() || m_courseViewModel.isAlertPresented();
    const bool raised = presented && m_alertRaised;
    m_alertRaised = false;
    if (presented == m_alertPresented && !raised)
        return;
    if (presented) {
        m_alertContent = alertFor(m_state.showDeleteAlert(), AppState::shared().fromCopyLink(),
                                  m_courseViewModel.currentAlert(), Permission::currentList());
    }
    m_alertPresented = presented;
    emit alertPresentedChanged();
}

void HostPanels::raiseToastLater(void (HostState::*setter)(bool))
{
    Clock::shared().singleShot(toastDelayMs, this, [this, setter] { (m_state.*setter)(true); });
}

void HostPanels::reportTapped()
{
    m_state.setShowReport(true);
    m_state.setShowOptions(false);
}

QString HostPanels::copyLinkTapped()
{
    const QString refusal = m_copyLink->copyLinkTapped(m_state.snipID(), m_state.type());
    m_state.setShowOptions(false);
    return refusal;
}

void HostPanels::showCopyToast()
{
    m_copyLink->showCopyToast();
}

QString HostPanels::copyRefusal() const
{
    return m_copyLink->copyRefusal();
}

void HostPanels::copyRefusalDismissed()
{
    m_copyLink->copyRefusalDismissed();
}

void HostPanels::assignTodoTapped()
{
    // Each kind on its own: an item marked as two kinds asks for both sheets.
    if (m_state.isSnippet()) {
        m_state.setShowAssignSnippetView(true);
        m_state.setShowOptions(false);
    }
    if (m_state.isCourse()) {
        m_state.setShowAssignCourseView(true);
        m_state.setShowOptions(false);
    }
    if (m_state.isEvent()) {
        m_state.setShowAssignEventView(true);
        m_state.setShowOptions(false);
    }
}

void HostPanels::editTapped()
{
    m_state.setIsSheetPresented(true);
    m_state.setShowTodoMoreOpton(false);
    const bool course = m_state.showTodoCourseOption();
    m_state.setShowEditActivityView(!course);
    m_state.setShowEditCourseView(course);
}

void HostPanels::deleteTapped()
{
    m_state.setShowDeleteAlert(true);
    m_state.setShowTodoMoreOpton(false);
}

void HostPanels::tapOnHost()
{
    m_state.setShowSortView(false);
    m_state.setShowReport(false);
    m_state.setShowOptions(false);
    m_state.setShowTodoCourseOption(false);
    m_state.setShowTodoActivityOptions(false);
}

QVariantMap HostPanels::sheetArguments(int kind) const
{
    switch (ScreenKind(kind)) {
    case ScreenKind::journalTodoListingMain:
        return JournalRoutes::openTodoListing(m_state.journalId()).arguments;
    case ScreenKind::todoEidtCourse:
        return TodoRoutes::openEditCourse(m_state.idForTodoCourse()).arguments;
    case ScreenKind::todoEidtActivity:
        return TodoRoutes::openEditActivity(m_state.idForTodoCourse()).arguments;
    case ScreenKind::assignSnippetMain:
        return AssignScreens::openSnippet(m_state.snipID()).arguments;
    case ScreenKind::assignEventMain:
        return AssignScreens::openEvent(m_state.snipID()).arguments;
    case ScreenKind::assignCourseMain:
        return AssignScreens::openCourse(m_state.snipID(), m_state.imageUrl(), m_state.courseName())
            .arguments;
    default:
        // The sort panel and the filter sheet take only what the host lends.
        return {};
    }
}

void HostPanels::linkHanded()
{
    tapOnHost();
    m_state.setShowTodoMoreOpton(false);
    m_state.setDisplayItem(-1);
    m_state.setShowFilterSheet(false);
    m_state.setShowJournalSheet(false);
    m_state.setIsSheetPresented(false);
    m_state.setShowAssignSnippetView(false);
    m_state.setShowAssignEventView(false);
    m_state.setShowAssignCourseView(false);
}

void HostPanels::alertDismissed()
{
    m_state.setShowDeleteAlert(false);
    m_courseViewModel.setIsAlertPresented(false);
}

void HostPanels::confirmDelete()
{
    SettingsStore::standard().setValue(StoredKeys::disableCourseListReload(), true);
    if (m_state.fromEditCourse())
        m_deleteTodoViewModel.deleteCourseTodo(m_state.idForTodoCourse());
    else if (m_state.fromHomeEditActivity())
        m_deleteTodoViewModel.deleteActivityTodo(m_state.idForTodoCourse());
    Clock::shared().singleShot(clearAfterDeleteMs, this, [this] { m_state.setShowTodoCourseOption(false); });
}

void HostPanels::confirmUnenrol()
{
    // The course the alert is about is the one the course view model has loaded, never a link's id.
    const std::optional<CourseDetail> &loaded = m_courseViewModel.courseDetail();
    if (!loaded || loaded->id <= 0) {
        qCDebug(lcPanels) << "no course loaded: nothing to leave";
        alertDismissed();
        return;
    }
    qCDebug(lcPanels) << "leaving course" << loaded->id;
    m_courseViewModel.unenrollFromILTCourse(loaded->id);
}

void HostPanels::leave()
{
    AppState &appState = AppState::shared();
    appState.toggleLoginChanged();
    m_courseViewModel.setIsAlertPresented(false);
    SettingsStore &defaults = SettingsStore::standard();
    defaults.setValue(StoredKeys::disableCourseListReload(), true);
    appState.setCourse(std::nullopt);
    appState.setFromPush(std::nullopt);
    defaults.setValue(disableSplashKey(), true);
    RootRebuilder::shared().setContentViewAsRoot();
}

void HostPanels::alertConfirmed()
{
    switch (m_alertContent) {
    case DeleteConfirmation:
        confirmDelete();
        break;
    case UnenrolConfirmation:
        confirmUnenrol();
        break;
    case UnenrolledNotice:
        leave();
        break;
    case NoPermissionNotice:
        break;
    }
}
