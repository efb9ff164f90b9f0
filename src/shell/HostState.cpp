#include "shell/HostState.h"

HostState::HostState(qreal screenHeight, QObject *parent)
    : QObject(parent),
      m_screenSize(screenHeight / 2), m_keys{QStringLiteral("id"), QStringLiteral("snippet"),
                                             QStringLiteral("event"), QStringLiteral("announcement")}
{
}

void HostState::setDisplayItem(int value)
{
    if (m_displayItem == value)
        return;
    m_displayItem = value;
    emit displayItemChanged();
}

void HostState::setShowAlert(bool value)
{
    if (m_showAlert == value)
        return;
    m_showAlert = value;
    emit showAlertChanged();
}

void HostState::setShowOptions(bool value)
{
    if (m_showOptions == value)
        return;
    m_showOptions = value;
    emit showOptionsChanged();
}

void HostState::setSnipID(int value)
{
    if (m_snipID == value)
        return;
    m_snipID = value;
    emit snipIDChanged();
}

void HostState::setType(const QString &value)
{
    if (m_type == value)
        return;
    m_type = value;
    emit typeChanged();
}

void HostState::setShowCopyToast(bool value)
{
    if (m_showCopyToast == value)
        return;
    m_showCopyToast = value;
    emit showCopyToastChanged();
}

void HostState::setHideReport(bool value)
{
    if (m_hideReport == value)
        return;
    m_hideReport = value;
    emit hideReportChanged();
}

void HostState::setHideAssignAsTodo(bool value)
{
    if (m_hideAssignAsTodo == value)
        return;
    m_hideAssignAsTodo = value;
    emit hideAssignAsTodoChanged();
}

void HostState::setIsCourse(bool value)
{
    if (m_isCourse == value)
        return;
    m_isCourse = value;
    emit isCourseChanged();
}

void HostState::setIsEvent(bool value)
{
    if (m_isEvent == value)
        return;
    m_isEvent = value;
    emit isEventChanged();
}

void HostState::setIsSnippet(bool value)
{
    if (m_isSnippet == value)
        return;
    m_isSnippet = value;
    emit isSnippetChanged();
}

void HostState::setImageUrl(const QString &value)
{
    if (m_imageUrl == value)
        return;
    m_imageUrl = value;
    emit imageUrlChanged();
}

void HostState::setCourseName(const QString &value)
{
    if (m_courseName == value)
        return;
    m_courseName = value;
    emit courseNameChanged();
}

void HostState::setShowReport(bool value)
{
    if (m_showReport == value)
        return;
    m_showReport = value;
    emit showReportChanged();
}

void HostState::setHideCopyView(bool value)
{
    if (m_hideCopyView == value)
        return;
    m_hideCopyView = value;
    emit hideCopyViewChanged();
}

void HostState::setShowReportToast(bool value)
{
    if (m_showReportToast == value)
        return;
    m_showReportToast = value;
    emit showReportToastChanged();
}

void HostState::setShowTodoMoreOpton(bool value)
{
    if (m_showTodoMoreOpton == value)
        return;
    m_showTodoMoreOpton = value;
    emit showTodoMoreOptonChanged();
}

void HostState::setShowTodoCourseOption(bool value)
{
    if (m_showTodoCourseOption == value)
        return;
    m_showTodoCourseOption = value;
    emit showTodoCourseOptionChanged();
}

void HostState::setShowTodoActivityOptions(bool value)
{
    if (m_showTodoActivityOptions == value)
        return;
    m_showTodoActivityOptions = value;
    emit showTodoActivityOptionsChanged();
}

void HostState::setIdForTodoCourse(int value)
{
    if (m_idForTodoCourse == value)
        return;
    m_idForTodoCourse = value;
    emit idForTodoCourseChanged();
}

void HostState::setFromEditCourse(bool value)
{
    if (m_fromEditCourse == value)
        return;
    m_fromEditCourse = value;
    emit fromEditCourseChanged();
}

void HostState::setFromHomeEditActivity(bool value)
{
    if (m_fromHomeEditActivity == value)
        return;
    m_fromHomeEditActivity = value;
    emit fromHomeEditActivityChanged();
}

void HostState::setIsSheetPresented(bool value)
{
    if (m_isSheetPresented == value)
        return;
    m_isSheetPresented = value;
    emit isSheetPresentedChanged();
}

void HostState::setShowEditCourseView(bool value)
{
    if (m_showEditCourseView == value)
        return;
    m_showEditCourseView = value;
    emit showEditCourseViewChanged();
}

void HostState::setShowEditActivityView(bool value)
{
    if (m_showEditActivityView == value)
        return;
    m_showEditActivityView = value;
    emit showEditActivityViewChanged();
}

void HostState::setShowDeleteAlert(bool value)
{
    if (m_showDeleteAlert == value)
        return;
    m_showDeleteAlert = value;
    emit showDeleteAlertChanged();
}

void HostState::setShowSortView(bool value)
{
    if (m_showSortView == value)
        return;
    m_showSortView = value;
    emit showSortViewChanged();
}

void HostState::setShowFilterSheet(bool value)
{
    if (m_showFilterSheet == value)
        return;
    m_showFilterSheet = value;
    emit showFilterSheetChanged();
}

void HostState::setSheetHeight(qreal value)
{
    if (m_sheetHeight == value)
        return;
    m_sheetHeight = value;
    emit sheetHeightChanged();
}

void HostState::setSearchNow(bool value)
{
    if (m_searchNow == value)
        return;
    m_searchNow = value;
    emit searchNowChanged();
}

void HostState::setFromTodoFilterView(bool value)
{
    if (m_fromTodoFilterView == value)
        return;
    m_fromTodoFilterView = value;
    emit fromTodoFilterViewChanged();
}

void HostState::setSelectionTitle(const QString &value)
{
    if (m_selectionTitle == value)
        return;
    m_selectionTitle = value;
    emit selectionTitleChanged();
}

void HostState::setSelectedAssigneFromFilter(const QList<int> &value)
{
    if (m_selectedAssigneFromFilter == value)
        return;
    m_selectedAssigneFromFilter = value;
    emit selectedAssigneFromFilterChanged();
}

void HostState::setSelectedPriorityFromFilter(const QList<int> &value)
{
    if (m_selectedPriorityFromFilter == value)
        return;
    m_selectedPriorityFromFilter = value;
    emit selectedPriorityFromFilterChanged();
}

void HostState::setShowJournalSheet(bool value)
{
    if (m_showJournalSheet == value)
        return;
    m_showJournalSheet = value;
    emit showJournalSheetChanged();
}

void HostState::setJournalId(int value)
{
    if (m_journalId == value)
        return;
    m_journalId = value;
    emit journalIdChanged();
}

void HostState::setShowAssignSnippetView(bool value)
{
    if (m_showAssignSnippetView == value)
        return;
    m_showAssignSnippetView = value;
    emit showAssignSnippetViewChanged();
}

void HostState::setShowAssignEventView(bool value)
{
    if (m_showAssignEventView == value)
        return;
    m_showAssignEventView = value;
    emit showAssignEventViewChanged();
}

void HostState::setShowAssignCourseView(bool value)
{
    if (m_showAssignCourseView == value)
        return;
    m_showAssignCourseView = value;
    emit showAssignCourseViewChanged();
}

void HostState::setShowAssignedSnippetToast(bool value)
{
    if (m_showAssignedSnippetToast == value)
        return;
    m_showAssignedSnippetToast = value;
    emit showAssignedSnippetToastChanged();
}

void HostState::setShowAssignedEventToast(bool value)
{
    if (m_showAssignedEventToast == value)
        return;
    m_showAssignedEventToast = value;
    emit showAssignedEventToastChanged();
}

void HostState::setShowAssignedCourseToast(bool value)
{
    if (m_showAssignedCourseToast == value)
        return;
    m_showAssignedCourseToast = value;
    emit showAssignedCourseToastChanged();
}

void HostState::setDisplayUpdatePopUp(bool value)
{
    if (m_displayUpdatePopUp == value)
        return;
    m_displayUpdatePopUp = value;
    emit displayUpdatePopUpChanged();
}

void HostState::setIsFromFeedBack(bool value)
{
    if (m_isFromFeedBack == value)
        return;
    m_isFromFeedBack = value;
    emit isFromFeedBackChanged();
}
