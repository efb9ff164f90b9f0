#pragma once

#include "snippet/SnippetReviewVM.h"
#include "ui/Alerts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class CopyLinkAction;
class CourseDetailViewModel;
class DeleteTodoViewModel;
class HostState;
class MainViewModel;

// The results of the assignment and report screens that the host toasts: each one-shot signal carries
// true after a successful assignment or report. The assignment and report areas emit them on the
// shared instance; tests emit them on their own.
class HostResults : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static HostResults &shared();
    // The caller keeps ownership; nullptr goes back to the program's own.
    static void setShared(HostResults *instance);

signals:
    void assignSnippetApiSuccess(bool success);
    void assignEventApiSuccess(bool success);
    void assignCourseApiSuccess(bool success);
    void dismissPage(bool success);
};

// The signed-in host's panels, sheets, result toasts and its one alert: what the panel actions do to
// the host's state, which alert shows when it opens, and what its buttons do. The tab screens open all
// of these by writing the host's state; the host view lays them out.
class HostPanels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The signed-in host makes its panels")
    // The option panel: the main view model's flag or the host's own.
    Q_PROPERTY(bool optionPanelShown READ optionPanelShown NOTIFY optionPanelShownChanged)
    Q_PROPERTY(bool alertPresented READ alertPresented NOTIFY alertPresentedChanged)
    // The alert's content, chosen each time it opens.
    Q_PROPERTY(AlertContent alertContent READ alertContent NOTIFY alertPresentedChanged)
    // Why the last copy link copied nothing, shown as a toast for its time; empty otherwise.
    Q_PROPERTY(QString copyRefusal READ copyRefusal NOTIFY copyRefusalChanged)
    // The host's snippet report model: the report panel's, whose success raises the "reported" toast.
    Q_PROPERTY(SnippetReviewVM *snippetReviewViewModel READ snippetReviewViewModel CONSTANT)

public:
    enum AlertContent { DeleteConfirmation, UnenrolConfirmation, UnenrolledNotice, NoPermissionNotice };
    Q_ENUM(AlertContent)

    // The delay between a result and its toast, how long a toast stays, and the delay before the
    // to-do option flag is cleared after a delete.
    static constexpr int toastDelayMs = 1000;
    static constexpr int toastShownMs = 2000;
    static constexpr int clearAfterDeleteMs = 2000;
    // The share of the available height that caps the filter sheet.
    static constexpr double filterSheetShare = 0.95;

    HostPanels(HostState &state, MainViewModel &mainViewModel, CourseDetailViewModel &courseViewModel,
               DeleteTodoViewModel &deleteTodoViewModel, QObject *parent = nullptr);

    // Which alert opens: the delete confirmation first; then, for a learner who came from a copy link,
    // by the course view model's alert (un-enrol needs "self_enroll_courses" when the learner has a
    // permission list); otherwise the no-permission notice.
    static AlertContent alertFor(bool showDeleteAlert, bool fromCopyLink, CurrentAlert currentAlert,
                                 const std::optional<QStringList> &permissions);
    // The filter sheet's height: 95 % of the available height when that is less than the sheet's own.
    Q_INVOKABLE static double filterSheetHeight(double available, double sheetHeight);

    SnippetReviewVM *snippetReviewViewModel() const { return m_snippetReviewViewModel; }
    // The account switcher's form: the signed-in learner's (2) with fewer than two handed-over
    // accounts, else the switch form (1).
    Q_INVOKABLE int accountSwitcherProfileType() const;

    bool optionPanelShown() const;
    bool alertPresented() const { return m_alertPresented; }
    AlertContent alertContent() const { return m_alertContent; }

    // The option panel's actions.
    Q_INVOKABLE void reportTapped();
    // Copies the item's share link (CopyLinkAction, every kind); without one, or when the device
    // cannot copy, copies nothing, shows the refusal (`copyRefusal`) and answers it.
    Q_INVOKABLE QString copyLinkTapped();
    // After a copy: raises `showCopyToast` (never lowers it) for the toast's time, from now; after a
    // refused copy, nothing.
    Q_INVOKABLE void showCopyToast();
    QString copyRefusal() const;
    // The refusal toast was tapped away.
    Q_INVOKABLE void copyRefusalDismissed();
    Q_INVOKABLE void assignTodoTapped();
    // The to-do more-options panel's actions.
    Q_INVOKABLE void editTapped();
    Q_INVOKABLE void deleteTapped();
    // A tap on the host that no control took.
    Q_INVOKABLE void tapOnHost();

    // The arguments of the sheet kind `kind` (a ScreenKinds value) opens with: the host state's values
    // its kind takes (the journal's id, the edited to-do's id, the assigned item's id, picture and
    // name), never the host's objects, which the host lends every sheet.
    Q_INVOKABLE QVariantMap sheetArguments(int kind) const;
    // A link was handed over: the sheets and panels that would cover its landing close, so that the
    // linked screen is the one on top.
    Q_INVOKABLE void linkHanded();

    // The alert went away: both of its flags are cleared.
    Q_INVOKABLE void alertDismissed();
    // "yes" on the delete confirmation.
    Q_INVOKABLE void confirmDelete();
    // "yes" on the un-enrol confirmation: leaves the course the course view model has loaded.
    Q_INVOKABLE void confirmUnenrol();
    // "okayy" on the un-enrolled notice: a fresh root.
    Q_INVOKABLE void leave();
    // The alert's confirming button: the action of the content it opened with.
    Q_INVOKABLE void alertConfirmed();

signals:
    void optionPanelShownChanged();
    void alertPresentedChanged();
    void copyRefusalChanged();

private:
    void updateAlert();
    void raiseToastLater(void (HostState::*setter)(bool));

    HostState &m_state;
    MainViewModel &m_mainViewModel;
    CourseDetailViewModel &m_courseViewModel;
    DeleteTodoViewModel &m_deleteTodoViewModel;
    SnippetReviewVM *m_snippetReviewViewModel = nullptr;
    bool m_alertPresented = false;
    // Raised since the last update: its content is chosen again even if the alert never looked closed.
    bool m_alertRaised = false;
    AlertContent m_alertContent = NoPermissionNotice;
    // Copy link (its refusal and the copied toast's time).
    CopyLinkAction *m_copyLink = nullptr;
};
