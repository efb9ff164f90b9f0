#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The state the signed-in host shares with its tab screens, panels and sheets: the tab screens write
// these flags to open the host's panels, sheets, toasts and alerts. It lives as long as the host;
// `showPopUp` is not here, it belongs to the root (ContentViewModel). Every value starts at its
// declared starting value.
class HostState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The signed-in host makes its state")
    Q_PROPERTY(int displayItem READ displayItem WRITE setDisplayItem NOTIFY displayItemChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool showOptions READ showOptions WRITE setShowOptions NOTIFY showOptionsChanged)
    Q_PROPERTY(int snipID READ snipID WRITE setSnipID NOTIFY snipIDChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool showCopyToast READ showCopyToast WRITE setShowCopyToast NOTIFY showCopyToastChanged)
    Q_PROPERTY(bool hideReport READ hideReport WRITE setHideReport NOTIFY hideReportChanged)
    Q_PROPERTY(
        bool hideAssignAsTodo READ hideAssignAsTodo WRITE setHideAssignAsTodo NOTIFY hideAssignAsTodoChanged)
    Q_PROPERTY(bool isCourse READ isCourse WRITE setIsCourse NOTIFY isCourseChanged)
    Q_PROPERTY(bool isEvent READ isEvent WRITE setIsEvent NOTIFY isEventChanged)
    Q_PROPERTY(bool isSnippet READ isSnippet WRITE setIsSnippet NOTIFY isSnippetChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl WRITE setImageUrl NOTIFY imageUrlChanged)
    Q_PROPERTY(QString courseName READ courseName WRITE setCourseName NOTIFY courseNameChanged)
    Q_PROPERTY(bool showReport READ showReport WRITE setShowReport NOTIFY showReportChanged)
    Q_PROPERTY(bool hideCopyView READ hideCopyView WRITE setHideCopyView NOTIFY hideCopyViewChanged)
    Q_PROPERTY(
        bool showReportToast READ showReportToast WRITE setShowReportToast NOTIFY showReportToastChanged)
    Q_PROPERTY(bool showTodoMoreOpton READ showTodoMoreOpton WRITE setShowTodoMoreOpton NOTIFY
                   showTodoMoreOptonChanged)
    Q_PROPERTY(bool showTodoCourseOption READ showTodoCourseOption WRITE setShowTodoCourseOption NOTIFY
                   showTodoCourseOptionChanged)
    Q_PROPERTY(bool showTodoActivityOptions READ showTodoActivityOptions WRITE setShowTodoActivityOptions
                   NOTIFY showTodoActivityOptionsChanged)
    Q_PROPERTY(
        int idForTodoCourse READ idForTodoCourse WRITE setIdForTodoCourse NOTIFY idForTodoCourseChanged)
    Q_PROPERTY(bool fromEditCourse READ fromEditCourse WRITE setFromEditCourse NOTIFY fromEditCourseChanged)
    Q_PROPERTY(bool fromHomeEditActivity READ fromHomeEditActivity WRITE setFromHomeEditActivity NOTIFY
                   fromHomeEditActivityChanged)
    Q_PROPERTY(
        bool isSheetPresented READ isSheetPresented WRITE setIsSheetPresented NOTIFY isSheetPresentedChanged)
    Q_PROPERTY(bool showEditCourseView READ showEditCourseView WRITE setShowEditCourseView NOTIFY
                   showEditCourseViewChanged)
    Q_PROPERTY(bool showEditActivityView READ showEditActivityView WRITE setShowEditActivityView NOTIFY
                   showEditActivityViewChanged)
    Q_PROPERTY(
        bool showDeleteAlert READ showDeleteAlert WRITE setShowDeleteAlert NOTIFY showDeleteAlertChanged)
    Q_PROPERTY(bool showSortView READ showSortView WRITE setShowSortView NOTIFY showSortViewChanged)
    Q_PROPERTY(
        bool showFilterSheet READ showFilterSheet WRITE setShowFilterSheet NOTIFY showFilterSheetChanged)
    Q_PROPERTY(qreal sheetHeight READ sheetHeight WRITE setSheetHeight NOTIFY sheetHeightChanged)
    Q_PROPERTY(bool searchNow READ searchNow WRITE setSearchNow NOTIFY searchNowChanged)
    Q_PROPERTY(bool fromTodoFilterView READ fromTodoFilterView WRITE setFromTodoFilterView NOTIFY
                   fromTodoFilterViewChanged)
    Q_PROPERTY(
        QString selectionTitle READ selectionTitle WRITE setSelectionTitle NOTIFY selectionTitleChanged)
    Q_PROPERTY(QList<int> selectedAssigneFromFilter READ selectedAssigneFromFilter WRITE
                   setSelectedAssigneFromFilter NOTIFY selectedAssigneFromFilterChanged)
    Q_PROPERTY(QList<int> selectedPriorityFromFilter READ selectedPriorityFromFilter WRITE
                   setSelectedPriorityFromFilter NOTIFY selectedPriorityFromFilterChanged)
    Q_PROPERTY(
        bool showJournalSheet READ showJournalSheet WRITE setShowJournalSheet NOTIFY showJournalSheetChanged)
    Q_PROPERTY(int journalId READ journalId WRITE setJournalId NOTIFY journalIdChanged)
    Q_PROPERTY(bool showAssignSnippetView READ showAssignSnippetView WRITE setShowAssignSnippetView NOTIFY
                   showAssignSnippetViewChanged)
    Q_PROPERTY(bool showAssignEventView READ showAssignEventView WRITE setShowAssignEventView NOTIFY
                   showAssignEventViewChanged)
    Q_PROPERTY(bool showAssignCourseView READ showAssignCourseView WRITE setShowAssignCourseView NOTIFY
                   showAssignCourseViewChanged)
    Q_PROPERTY(bool showAssignedSnippetToast READ showAssignedSnippetToast WRITE setShowAssignedSnippetToast
                   NOTIFY showAssignedSnippetToastChanged)
    Q_PROPERTY(bool showAssignedEventToast READ showAssignedEventToast WRITE setShowAssignedEventToast NOTIFY
                   showAssignedEventToastChanged)
    Q_PROPERTY(bool showAssignedCourseToast READ showAssignedCourseToast WRITE setShowAssignedCourseToast
                   NOTIFY showAssignedCourseToastChanged)
    Q_PROPERTY(bool displayUpdatePopUp READ displayUpdatePopUp WRITE setDisplayUpdatePopUp NOTIFY
                   displayUpdatePopUpChanged)
    Q_PROPERTY(bool isFromFeedBack READ isFromFeedBack WRITE setIsFromFeedBack NOTIFY isFromFeedBackChanged)
    // Fixed at creation: half the height of the screen; the journal to-do sheet's maximum height.
    Q_PROPERTY(qreal screenSize READ screenSize CONSTANT)
    // The query keys that name a linked item's id.
    Q_PROPERTY(QStringList keys READ keys CONSTANT)

public:
    explicit HostState(qreal screenHeight, QObject *parent = nullptr);

    // -1 hides the account switcher; any other value shows it
    int displayItem() const { return m_displayItem; }
    void setDisplayItem(int value);
    // bound to the tab bar
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool value);
    // the item option panel (copy link, report, assign)
    bool showOptions() const { return m_showOptions; }
    void setShowOptions(bool value);
    // the item the option panel and the assignment sheets act on
    int snipID() const { return m_snipID; }
    void setSnipID(int value);
    // that item's kind, as share links name it
    QString type() const { return m_type; }
    void setType(const QString &value);
    // inverted by the option panel's copy action; read by the home, to-do and browse screens
    bool showCopyToast() const { return m_showCopyToast; }
    void setShowCopyToast(bool value);
    // hides the report entry of the option panel
    bool hideReport() const { return m_hideReport; }
    void setHideReport(bool value);
    // hides the assign entry of the option panel
    bool hideAssignAsTodo() const { return m_hideAssignAsTodo; }
    void setHideAssignAsTodo(bool value);
    // the item's kind, which chooses the assignment sheet
    bool isCourse() const { return m_isCourse; }
    void setIsCourse(bool value);
    bool isEvent() const { return m_isEvent; }
    void setIsEvent(bool value);
    bool isSnippet() const { return m_isSnippet; }
    void setIsSnippet(bool value);
    // image and title of the course assignment sheet
    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString &value);
    QString courseName() const { return m_courseName; }
    void setCourseName(const QString &value);
    // the report panel
    bool showReport() const { return m_showReport; }
    void setShowReport(bool value);
    // bound to the report panel
    bool hideCopyView() const { return m_hideCopyView; }
    void setHideCopyView(bool value);
    // the "reported" toast
    bool showReportToast() const { return m_showReportToast; }
    void setShowReportToast(bool value);
    // the to-do more-options panel (edit, delete)
    bool showTodoMoreOpton() const { return m_showTodoMoreOpton; }
    void setShowTodoMoreOpton(bool value);
    // that panel's to-do is a course to-do (else an activity to-do)
    bool showTodoCourseOption() const { return m_showTodoCourseOption; }
    void setShowTodoCourseOption(bool value);
    // set by the to-do screen; a tap on the host clears it
    bool showTodoActivityOptions() const { return m_showTodoActivityOptions; }
    void setShowTodoActivityOptions(bool value);
    // the to-do the edit sheets and the delete act on
    int idForTodoCourse() const { return m_idForTodoCourse; }
    void setIdForTodoCourse(int value);
    // the delete refers to a course to-do
    bool fromEditCourse() const { return m_fromEditCourse; }
    void setFromEditCourse(bool value);
    // the delete refers to an activity to-do
    bool fromHomeEditActivity() const { return m_fromHomeEditActivity; }
    void setFromHomeEditActivity(bool value);
    // the to-do edit sheet
    bool isSheetPresented() const { return m_isSheetPresented; }
    void setIsSheetPresented(bool value);
    // which edit form that sheet shows
    bool showEditCourseView() const { return m_showEditCourseView; }
    void setShowEditCourseView(bool value);
    bool showEditActivityView() const { return m_showEditActivityView; }
    void setShowEditActivityView(bool value);
    // the delete confirmation
    bool showDeleteAlert() const { return m_showDeleteAlert; }
    void setShowDeleteAlert(bool value);
    // the to-do sort panel
    bool showSortView() const { return m_showSortView; }
    void setShowSortView(bool value);
    // the to-do filter sheet
    bool showFilterSheet() const { return m_showFilterSheet; }
    void setShowFilterSheet(bool value);
    // content height reported by the filter and journal to-do sheets
    qreal sheetHeight() const { return m_sheetHeight; }
    void setSheetHeight(qreal value);
    // bound to the filter sheet
    bool searchNow() const { return m_searchNow; }
    void setSearchNow(bool value);
    bool fromTodoFilterView() const { return m_fromTodoFilterView; }
    void setFromTodoFilterView(bool value);
    // the filter sheet's to-do status
    QString selectionTitle() const { return m_selectionTitle; }
    void setSelectionTitle(const QString &value);
    // the filter sheet's chosen assignees and priorities (sets of ids)
    QList<int> selectedAssigneFromFilter() const { return m_selectedAssigneFromFilter; }
    void setSelectedAssigneFromFilter(const QList<int> &value);
    QList<int> selectedPriorityFromFilter() const { return m_selectedPriorityFromFilter; }
    void setSelectedPriorityFromFilter(const QList<int> &value);
    // the journal to-do sheet
    bool showJournalSheet() const { return m_showJournalSheet; }
    void setShowJournalSheet(bool value);
    // the journal entry whose to-dos that sheet lists
    int journalId() const { return m_journalId; }
    void setJournalId(int value);
    // the assignment sheets
    bool showAssignSnippetView() const { return m_showAssignSnippetView; }
    void setShowAssignSnippetView(bool value);
    bool showAssignEventView() const { return m_showAssignEventView; }
    void setShowAssignEventView(bool value);
    bool showAssignCourseView() const { return m_showAssignCourseView; }
    void setShowAssignCourseView(bool value);
    // the assignment toasts
    bool showAssignedSnippetToast() const { return m_showAssignedSnippetToast; }
    void setShowAssignedSnippetToast(bool value);
    bool showAssignedEventToast() const { return m_showAssignedEventToast; }
    void setShowAssignedEventToast(bool value);
    bool showAssignedCourseToast() const { return m_showAssignedCourseToast; }
    void setShowAssignedCourseToast(bool value);
    // the update prompt
    bool displayUpdatePopUp() const { return m_displayUpdatePopUp; }
    void setDisplayUpdatePopUp(bool value);
    // bound to the link landing
    bool isFromFeedBack() const { return m_isFromFeedBack; }
    void setIsFromFeedBack(bool value);

    qreal screenSize() const { return m_screenSize; }
    QStringList keys() const { return m_keys; }

signals:
    void displayItemChanged();
    void showAlertChanged();
    void showOptionsChanged();
    void snipIDChanged();
    void typeChanged();
    void showCopyToastChanged();
    void hideReportChanged();
    void hideAssignAsTodoChanged();
    void isCourseChanged();
    void isEventChanged();
    void isSnippetChanged();
    void imageUrlChanged();
    void courseNameChanged();
    void showReportChanged();
    void hideCopyViewChanged();
    void showReportToastChanged();
    void showTodoMoreOptonChanged();
    void showTodoCourseOptionChanged();
    void showTodoActivityOptionsChanged();
    void idForTodoCourseChanged();
    void fromEditCourseChanged();
    void fromHomeEditActivityChanged();
    void isSheetPresentedChanged();
    void showEditCourseViewChanged();
    void showEditActivityViewChanged();
    void showDeleteAlertChanged();
    void showSortViewChanged();
    void showFilterSheetChanged();
    void sheetHeightChanged();
    void searchNowChanged();
    void fromTodoFilterViewChanged();
    void selectionTitleChanged();
    void selectedAssigneFromFilterChanged();
    void selectedPriorityFromFilterChanged();
    void showJournalSheetChanged();
    void journalIdChanged();
    void showAssignSnippetViewChanged();
    void showAssignEventViewChanged();
    void showAssignCourseViewChanged();
    void showAssignedSnippetToastChanged();
    void showAssignedEventToastChanged();
    void showAssignedCourseToastChanged();
    void displayUpdatePopUpChanged();
    void isFromFeedBackChanged();

private:
    int m_displayItem = -1;
    bool m_showAlert = false;
    bool m_showOptions = false;
    int m_snipID = 0;
    QString m_type;
    bool m_showCopyToast = false;
    bool m_hideReport = false;
    bool m_hideAssignAsTodo = false;
    bool m_isCourse = false;
    bool m_isEvent = false;
    bool m_isSnippet = false;
    QString m_imageUrl;
    QString m_courseName;
    bool m_showReport = false;
    bool m_hideCopyView = false;
    bool m_showReportToast = false;
    bool m_showTodoMoreOpton = false;
    bool m_showTodoCourseOption = false;
    bool m_showTodoActivityOptions = false;
    int m_idForTodoCourse = 0;
    bool m_fromEditCourse = false;
    bool m_fromHomeEditActivity = false;
    bool m_isSheetPresented = false;
    bool m_showEditCourseView = false;
    bool m_showEditActivityView = false;
    bool m_showDeleteAlert = false;
    bool m_showSortView = false;
    bool m_showFilterSheet = false;
    qreal m_sheetHeight = 0;
    bool m_searchNow = false;
    bool m_fromTodoFilterView = false;
    QString m_selectionTitle;
    QList<int> m_selectedAssigneFromFilter;
    QList<int> m_selectedPriorityFromFilter;
    bool m_showJournalSheet = false;
    int m_journalId = 0;
    bool m_showAssignSnippetView = false;
    bool m_showAssignEventView = false;
    bool m_showAssignCourseView = false;
    bool m_showAssignedSnippetToast = false;
    bool m_showAssignedEventToast = false;
    bool m_showAssignedCourseToast = false;
    bool m_displayUpdatePopUp = false;
    bool m_isFromFeedBack = false;
    const qreal m_screenSize;
    const QStringList m_keys;
};
