#pragma once

#include "controls/TodoDayPicker.h"

#include "base/BackRule.h"
#include "course/DocumentViewModel.h"
#include "todo/MarkAsDoneData.h"
#include "todo/TodoDetailsData.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AppState;
class Clock;
class DeleteTodoViewModel;
class FilterSearchViewModel;
class SettingsStore;
class TodoAddActivityViewmodel;
class TodoDetailsViewModel;
class TodoKnowledgeAreaTagViewModal;

namespace ActivityDetail {

// The id a reopen names: the learning-path item when the screen came from a learning path, else the
// to-do; 0 when the details or that id are absent.
qint64 reopenId(const std::optional<TodoDetailsData> &details, bool fromLearningPath);
// The due day the reopen sheet starts from: the details' "yyyy-MM-dd" read as a calendar day; none
// when absent or of another form.
std::optional<QDate> firstReopenDay(const std::optional<TodoDetailsData> &details);
// The assigners' toast: every name, joined with ", ".
QString assignersText(const std::optional<TodoDetailsData> &details);
// The certificate file's name: the reply's name with ".png" (the download service makes it safe).
QString certificateFileName(const MarkAsDoneData &reply);
// Whether the reply earns the overlay (only a learning-path item's: the overlay says the path is
// complete), and whether it shows the certificate button.
bool showsCompletionOverlay(const std::optional<MarkAsDoneData> &reply,
                            const std::optional<TodoDetailsData> &details);
bool hasCertificate(const std::optional<MarkAsDoneData> &reply,
                    const std::optional<TodoDetailsData> &details);

// The back control, on the one back rule: the course list is told not to reload; after an
// "activity_assigned" push the host's targets are cleared and a fresh root is built. True when the
// root was rebuilt.
const BackRule::Kind &backKind();
bool goBack(AppState &state, SettingsStore *store = nullptr);

} // namespace ActivityDetail

// The detail page's actions: edit, delete (after the confirmation), back, the certificate, and the
// page's one toast, fed by the reopen outcome, the refused reopen, the assigners' names and every
// failure of an edit or a deletion. An edit closes the page only once the server accepted it.
class TodoActivityDetailActions : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        TodoDetailsViewModel *todoDetailVm READ todoDetailVm WRITE setTodoDetailVm NOTIFY inputsChanged)
    Q_PROPERTY(TodoAddActivityViewmodel *todoAddActivityVM READ todoAddActivityVM WRITE setTodoAddActivityVM
                   NOTIFY inputsChanged)
    Q_PROPERTY(DeleteTodoViewModel *deleteTodoViewModel READ deleteTodoViewModel WRITE setDeleteTodoViewModel
                   NOTIFY inputsChanged)
    Q_PROPERTY(
        TodoKnowledgeAreaTagViewModal *todoTagsVM READ todoTagsVM WRITE setTodoTagsVM NOTIFY inputsChanged)
    Q_PROPERTY(DocumentViewModel *docVM READ docVM WRITE setDocVM NOTIFY inputsChanged)
    Q_PROPERTY(bool fromLearningPath MEMBER m_fromLearningPath NOTIFY inputsChanged)
    Q_PROPERTY(bool isEditActivity READ isEditActivity NOTIFY isEditActivityChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool toastShown READ toastShown NOTIFY toastChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    // "success", "notice" or "failure": the ToastAlert kinds.
    Q_PROPERTY(QString toastKind READ toastKind NOTIFY toastChanged)
    Q_PROPERTY(bool hasCertificateDocument READ hasCertificateDocument NOTIFY certificateDocumentChanged)
    // The certificate's Document.
    Q_PROPERTY(QVariant certificateDocument READ certificateDocumentValue NOTIFY certificateDocumentChanged)
    Q_PROPERTY(bool showsCompletionOverlay READ showsCompletionOverlay NOTIFY completionChanged)
    Q_PROPERTY(bool hasCertificate READ hasCertificate NOTIFY completionChanged)
    Q_PROPERTY(QString certificateImageUrl READ certificateImageUrl NOTIFY completionChanged)
    Q_PROPERTY(QString certificatePdfUrl READ certificatePdfUrl NOTIFY completionChanged)
    Q_PROPERTY(QString certificateName READ certificateName NOTIFY completionChanged)

public:
    explicit TodoActivityDetailActions(QObject *parent = nullptr);

    TodoDetailsViewModel *todoDetailVm() const { return m_vm; }
    void setTodoDetailVm(TodoDetailsViewModel *vm);
    TodoAddActivityViewmodel *todoAddActivityVM() const { return m_addActivity; }
    void setTodoAddActivityVM(TodoAddActivityViewmodel *vm);
    DeleteTodoViewModel *deleteTodoViewModel() const { return m_delete; }
    void setDeleteTodoViewModel(DeleteTodoViewModel *vm);
    TodoKnowledgeAreaTagViewModal *todoTagsVM() const { return m_tags; }
    void setTodoTagsVM(TodoKnowledgeAreaTagViewModal *vm);
    DocumentViewModel *docVM() const { return m_docVM; }
    void setDocVM(DocumentViewModel *vm);

    bool isEditActivity() const { return m_isEditActivity; }
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool shown);
    bool toastShown() const { return m_toastShown; }
    QString toastText() const { return m_toastText; }
    QString toastKind() const { return m_toastKind; }
    bool hasCertificateDocument() const { return m_certificateDocument.has_value(); }
    Document certificateDocument() const { return m_certificateDocument.value_or(Document()); }
    QVariant certificateDocumentValue() const { return QVariant::fromValue(certificateDocument()); }
    bool showsCompletionOverlay() const;
    bool hasCertificate() const;
    QString certificateImageUrl() const;
    QString certificatePdfUrl() const;
    QString certificateName() const;

    // Each appearance: the tag view model starts an edit from this activity's knowledge areas.
    Q_INVOKABLE void knowledgeAreaForEdit();
    // The top bar's edit: the areas, then the form's sheet.
    Q_INVOKABLE void edit();
    // The form's sheet went away without a save.
    Q_INVOKABLE void editClosed();
    // The top bar's delete: the confirmation first.
    Q_INVOKABLE void askToDelete() { setShowAlert(true); }
    // The confirmation's "yes": nothing while a deletion is on its way; an activity without an id
    // shows the failure instead of sending anything.
    Q_INVOKABLE void confirmDelete();
    // The back control; the page closes after it in any case.
    Q_INVOKABLE void back();
    // The overlay's certificate button: the share targets, then the picture's download; the file
    // arrives as certificateDocument.
    Q_INVOKABLE void viewCertificate();
    Q_INVOKABLE void certificateClosed();
    // The toast went away: the flag that raised it goes down.
    Q_INVOKABLE void toastDismissed();

signals:
    void inputsChanged();
    void isEditActivityChanged();
    void showAlertChanged();
    void toastChanged();
    void certificateDocumentChanged();
    void completionChanged();
    // The page is to close (a saved edit, a deletion).
    void dismissRequested();

private:
    std::optional<TodoDetailsData> details() const;
    void rewire();
    void showToast(const QString &text, const QString &kind);
    void reopenedChanged();
    void manyTodoChanged();
    void assignersTapped();

    QPointer<TodoDetailsViewModel> m_vm;
    QPointer<TodoAddActivityViewmodel> m_addActivity;
    QPointer<DeleteTodoViewModel> m_delete;
    QPointer<TodoKnowledgeAreaTagViewModal> m_tags;
    QPointer<DocumentViewModel> m_docVM;
    QList<QMetaObject::Connection> m_connections;
    std::optional<Document> m_certificateDocument;
    QString m_toastText;
    QString m_toastKind;
    bool m_toastShown = false;
    bool m_fromLearningPath = false;
    bool m_isEditActivity = false;
    bool m_showAlert = false;
    bool m_waitingForCertificate = false;
};

// The reopen sheet: the new due day (the to-do's own, else today, until the learner picks one on the
// calendar, which offers today and later) and the reason. Confirm needs a reason; a reply that
// reopened the to-do closes the sheet half a second later and asks the page to reload and toast; a
// refused or failed reply keeps the sheet open with the message.
class ActivityReopenForm : public TodoDayPicker {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        TodoDetailsViewModel *todoDetailVm READ todoDetailVm WRITE setTodoDetailVm NOTIFY inputsChanged)
    Q_PROPERTY(TodoAddActivityViewmodel *todoAddActivityVM READ todoAddActivityVM WRITE setTodoAddActivityVM
                   NOTIFY inputsChanged)
    Q_PROPERTY(bool fromLp MEMBER m_fromLp NOTIFY inputsChanged)
    Q_PROPERTY(QString reopenReason READ reopenReason WRITE setReopenReason NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // "dd/MM/yyyy".
    Q_PROPERTY(QString dueDayText READ dueDayText NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    static constexpr int closeDelayMilliseconds = 500;

    explicit ActivityReopenForm(QObject *parent = nullptr, Clock *clock = nullptr);

    TodoDetailsViewModel *todoDetailVm() const { return m_vm; }
    void setTodoDetailVm(TodoDetailsViewModel *vm);
    TodoAddActivityViewmodel *todoAddActivityVM() const { return m_addActivity; }
    void setTodoAddActivityVM(TodoAddActivityViewmodel *vm);

    QString reopenReason() const { return m_reason; }
    void setReopenReason(const QString &reason);
    // Nothing is trimmed: a reason of spaces is a reason.
    bool canConfirm() const { return !m_reason.isEmpty() && !m_sending; }
    bool isLoading() const { return m_sending; }
    // The day confirm sends: the chosen or first day, else today.
    QDate dueDay() const;
    QString dueDayText() const;
    QString message() const { return m_message; }

    // Starts over: the to-do's due day, no reason, no message.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

signals:
    void inputsChanged();
    void changed();
    // The sheet is to close.
    void closeRequested();

private:
    void finished(bool reopened);

    QPointer<TodoDetailsViewModel> m_vm;
    QPointer<TodoAddActivityViewmodel> m_addActivity;
    QMetaObject::Connection m_failure;
    QString m_reason;
    QString m_message;
    bool m_fromLp = false;
    bool m_sending = false;
};
