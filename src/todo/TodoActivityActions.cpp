#include "todo/TodoActivityActions.h"

#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "state/AppState.h"
#include "state/AppStateBack.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/ReopenDate.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"

#include <QLocale>

namespace {

void storeTrue(const QString &key, SettingsStore *store = nullptr)
{
    ZvUserDefault<bool>(false, key, store).setWrappedValue(true);
}

std::optional<TodoDetailsData> shownDetails(const TodoDetailsViewModel *vm)
{
    if (!vm)
        return std::nullopt;
    if (const TodoDetailsData *shown = vm->viewState().model())
        return *shown;
    return vm->todoDetailsData();
}

} // namespace

namespace ActivityDetail {

qint64 reopenId(const std::optional<TodoDetailsData> &details, bool fromLearningPath)
{
    if (!details)
        return 0;
    return (fromLearningPath ? details->itemId : details->id).value_or(0);
}

std::optional<QDate> firstReopenDay(const std::optional<TodoDetailsData> &details)
{
    if (!details || !details->dueDate)
        return std::nullopt;
    const QDate day = QDate::fromString(*details->dueDate, QStringLiteral("yyyy-MM-dd"));
    // Only the exact form: "2026-3-1" reads as a day for Qt but not as the sent form.
    if (!day.isValid() || day.toString(QStringLiteral("yyyy-MM-dd")) != *details->dueDate)
        return std::nullopt;
    return day;
}

QString assignersText(const std::optional<TodoDetailsData> &details)
{
    if (!details || !details->assignedBy)
        return QString();
    return details->assignedBy->values.join(QStringLiteral(", "));
}

QString certificateFileName(const MarkAsDoneData &reply)
{
    return reply.name.value_or(QString()) + QStringLiteral(".png");
}

bool showsCompletionOverlay(const std::optional<MarkAsDoneData> &reply,
                            const std::optional<TodoDetailsData> &details)
{
    return reply && reply->isCompleted.value_or(false) && details && details->itemId;
}

bool hasCertificate(const std::optional<MarkAsDoneData> &reply, const std::optional<TodoDetailsData> &details)
{
    return showsCompletionOverlay(reply, details) && reply->certificate &&
           !reply->certificate->certificateDownloadUrl.isEmpty();
}

const BackRule::Kind &backKind()
{
    static const BackRule::Kind activity{.area = lcTodo,
                                         .screen = QStringLiteral("activity to-do detail"),
                                         .rebuildingPushes = {QStringLiteral("activity_assigned")},
                                         .copyLinkRebuilds = false,
                                         .clears = BackRule::Clears::whenDue};
    return activity;
}

bool goBack(AppState &state, SettingsStore *store)
{
    return AppStateBack::leaveClearingTodoTargets(backKind(), state, store) == BackRule::Outcome::rebuildRoot;
}

} // namespace ActivityDetail

TodoActivityDetailActions::TodoActivityDetailActions(QObject *parent) : QObject(parent) {}

void TodoActivityDetailActions::setTodoDetailVm(TodoDetailsViewModel *vm)
{
    if (m_vm == vm)
        return;
    m_vm = vm;
    rewire();
}

void TodoActivityDetailActions::setTodoAddActivityVM(TodoAddActivityViewmodel *vm)
{
    if (m_addActivity == vm)
        return;
    m_addActivity = vm;
    rewire();
}

void TodoActivityDetailActions::setDeleteTodoViewModel(DeleteTodoViewModel *vm)
{
    if (m_delete == vm)
        return;
    m_delete = vm;
    rewire();
}

void TodoActivityDetailActions::setTodoTagsVM(TodoKnowledgeAreaTagViewModal *vm)
{
    if (m_tags == vm)
        return;
    m_tags = vm;
    emit inputsChanged();
}

void TodoActivityDetailActions::setDocVM(DocumentViewModel *vm)
{
    if (m_docVM == vm)
        return;
    m_docVM = vm;
    rewire();
}

void TodoActivityDetailActions::rewire()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_vm) {
        m_connections << connect(m_vm, &TodoDetailsViewModel::markAsDoneDataChanged, this,
                                 &TodoActivityDetailActions::completionChanged);
        m_connections << connect(m_vm, &TodoDetailsViewModel::isAssignedByTappedChanged, this,
                                 &TodoActivityDetailActions::assignersTapped);
    }
    if (m_addActivity) {
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::activityReopenedChanged, this,
                                 &TodoActivityDetailActions::reopenedChanged);
        m_connections << connect(m_addActivity,
                                 &TodoAddActivityViewmodel::activityHasManyTodoErrorToastChanged, this,
                                 &TodoActivityDetailActions::manyTodoChanged);
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::dismissTodoPage, this,
                                 [this](bool saved) {
                                     if (!saved || !m_isEditActivity)
                                         return;
                                     storeTrue(StoredKeys::disableCourseListReload());
                                     m_isEditActivity = false;
                                     emit isEditActivityChanged();
                                     emit dismissRequested();
                                 });
        // Only the edit's refusals toast here: the reopen sheet shows its own.
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::requestFailed, this,
                                 [this](const QString &message) {
                                     if (m_isEditActivity)
                                         showToast(message, QStringLiteral("failure"));
                                 });
    }
    if (m_delete) {
        m_connections << connect(m_delete, &DeleteTodoViewModel::showActivityDeleteToast, this,
                                 [this](bool deleted) {
                                     if (deleted)
                                         emit dismissRequested();
                                 });
        m_connections << connect(
            m_delete, &DeleteTodoViewModel::deleteFailed, this,
            [this](const QString &message) { showToast(message, QStringLiteral("failure")); });
    }
    if (m_docVM)
        m_connections << connect(m_docVM, &DocumentViewModel::document, this,
                                 [this](const Document &document) {
                                     if (!m_waitingForCertificate)
                                         return;
                                     m_waitingForCertificate = false;
                                     m_certificateDocument = document;
                                     emit certificateDocumentChanged();
                                 });
    emit inputsChanged();
    emit completionChanged();
}

std::optional<TodoDetailsData> TodoActivityDetailActions::details() const
{
    return shownDetails(m_vm);
}

void TodoActivityDetailActions::setShowAlert(bool shown)
{
    if (m_showAlert == shown)
        return;
    m_showAlert = shown;
    emit showAlertChanged();
}

bool TodoActivityDetailActions::showsCompletionOverlay() const
{
    return m_vm && ActivityDetail::showsCompletionOverlay(m_vm->markAsDoneData(), details());
}

bool TodoActivityDetailActions::hasCertificate() const
{
    return m_vm && ActivityDetail::hasCertificate(m_vm->markAsDoneData(), details());
}

QString TodoActivityDetailActions::certificateImageUrl() const
{
    if (!m_vm || !m_vm->markAsDoneData() || !m_vm->markAsDoneData()->certificate)
        return QString();
    return m_vm->markAsDoneData()->certificate->certificateImageUrl;
}

QString TodoActivityDetailActions::certificatePdfUrl() const
{
    if (!m_vm || !m_vm->markAsDoneData() || !m_vm->markAsDoneData()->certificate)
        return QString();
    return m_vm->markAsDoneData()->certificate->certificateDownloadUrl;
}

QString TodoActivityDetailActions::certificateName() const
{
    if (!m_vm || !m_vm->markAsDoneData())
        return QString();
    return m_vm->markAsDoneData()->name.value_or(QString());
}

void TodoActivityDetailActions::knowledgeAreaForEdit()
{
    if (!m_tags)
        return;
    QList<TodoKnowledgeAreaTag> tags;
    const std::optional<TodoDetailsData> shown = details();
    if (shown && shown->knowledgeArea)
        for (const knowledgeAreaData &area : *shown->knowledgeArea)
            tags.append(TodoKnowledgeAreaTag{area.id, area.name});
    m_tags->setEditKnowledgeData(tags);
}

void TodoActivityDetailActions::edit()
{
    knowledgeAreaForEdit();
    if (m_isEditActivity)
        return;
    m_isEditActivity = true;
    emit isEditActivityChanged();
}

void TodoActivityDetailActions::editClosed()
{
    if (!m_isEditActivity)
        return;
    m_isEditActivity = false;
    emit isEditActivityChanged();
}

void TodoActivityDetailActions::confirmDelete()
{
    setShowAlert(false);
    if (!m_delete || m_delete->isLoading())
        return;
    storeTrue(StoredKeys::disableCourseListReload());
    const std::optional<TodoDetailsData> shown = details();
    // The view model refuses id 0 itself with the failure this page toasts.
    m_delete->deleteActivityTodo(shown ? shown->id.value_or(0) : 0);
}

void TodoActivityDetailActions::back()
{
    ActivityDetail::goBack(AppState::shared());
}

void TodoActivityDetailActions::viewCertificate()
{
    if (!m_vm || !m_docVM || !hasCertificate())
        return;
    const MarkAsDoneData &reply = *m_vm->markAsDoneData();
    m_docVM->setLinkedInShareId(reply.certificate->certificateId);
    m_docVM->setInstagramImageUrl(reply.certificate->certificateImageUrl);
    m_docVM->setCertificateName(reply.name.value_or(QString()));
    m_waitingForCertificate = true;
    m_docVM->displayFileFromUrl(reply.certificate->certificateImageUrl,
                                ActivityDetail::certificateFileName(reply));
}

void TodoActivityDetailActions::certificateClosed()
{
    if (!m_certificateDocument)
        return;
    m_certificateDocument.reset();
    emit certificateDocumentChanged();
}

void TodoActivityDetailActions::showToast(const QString &text, const QString &kind)
{
    m_toastText = text;
    m_toastKind = kind;
    m_toastShown = true;
    emit toastChanged();
}

void TodoActivityDetailActions::toastDismissed()
{
    if (m_addActivity) {
        m_addActivity->setActivityReopened(false);
        m_addActivity->setActivityHasManyTodoErrorToast(false);
    }
    if (m_vm)
        m_vm->setIsAssignedByTapped(false);
    if (!m_toastShown)
        return;
    m_toastShown = false;
    emit toastChanged();
}

void TodoActivityDetailActions::reopenedChanged()
{
    if (m_addActivity && m_addActivity->activityReopened())
        showToast(localized(QStringLiteral("acrivityReopenedToast")), QStringLiteral("success"));
}

void TodoActivityDetailActions::manyTodoChanged()
{
    if (m_addActivity && m_addActivity->activityHasManyTodoErrorToast())
        showToast(localized(QStringLiteral("multipleAssignedLPToast")), QStringLiteral("notice"));
}

void TodoActivityDetailActions::assignersTapped()
{
    if (m_vm && m_vm->isAssignedByTapped())
        showToast(ActivityDetail::assignersText(details()), QStringLiteral("notice"));
}

ActivityReopenForm::ActivityReopenForm(QObject *parent, Clock *clock) : TodoDayPicker(parent, clock)
{
    connect(this, &TodoDayPicker::savedDateChanged, this, &ActivityReopenForm::changed);
}

void ActivityReopenForm::setTodoDetailVm(TodoDetailsViewModel *vm)
{
    if (m_vm == vm)
        return;
    m_vm = vm;
    emit inputsChanged();
    reset();
}

void ActivityReopenForm::setTodoAddActivityVM(TodoAddActivityViewmodel *vm)
{
    if (m_addActivity == vm)
        return;
    disconnect(m_failure);
    m_addActivity = vm;
    if (m_addActivity)
        m_failure = connect(m_addActivity, &TodoAddActivityViewmodel::requestFailed, this,
                            [this](const QString &message) {
                                if (!m_sending)
                                    return;
                                m_message = message;
                                emit changed();
                            });
    emit inputsChanged();
}

void ActivityReopenForm::setReopenReason(const QString &reason)
{
    if (m_reason == reason)
        return;
    m_reason = reason;
    emit changed();
}

QDate ActivityReopenForm::dueDay() const
{
    return savedDate().value_or(today());
}

QString ActivityReopenForm::dueDayText() const
{
    return dueDay().toString(QStringLiteral("dd/MM/yyyy"));
}

void ActivityReopenForm::reset()
{
    setSavedDate(ActivityDetail::firstReopenDay(shownDetails(m_vm)));
    m_reason.clear();
    m_message.clear();
    setShowDatePicker(false);
    emit changed();
}

void ActivityReopenForm::confirm()
{
    if (!canConfirm() || !m_addActivity || m_addActivity->isLoading())
        return;
    m_message.clear();
    m_sending = true;
    emit changed();
    const qint64 id = ActivityDetail::reopenId(shownDetails(m_vm), m_fromLp);
    QPointer<ActivityReopenForm> self(this);
    m_addActivity->reopenActivity(id, dueDay(), m_reason, m_fromLp, [self](bool reopened) {
        if (self)
            self->finished(reopened);
    });
}

void ActivityReopenForm::finished(bool reopened)
{
    m_sending = false;
    // A reply that still refuses (too many open to-dos) reopened nothing.
    const ActivityReopenData &reply =
        m_addActivity ? m_addActivity->activityReopenedData() : ActivityReopenData::sample();
    if (reopened && reply.can && reply.can->reopen && *reply.can->reopen &&
        (*reply.can->reopen)->isManyTodoError()) {
        m_message = localized(QStringLiteral("multipleAssignedLPToast"));
        reopened = false;
    } else if (!reopened && m_message.isEmpty()) {
        m_message = localized(QStringLiteral("retyLater"));
    }
    emit changed();
    if (!reopened)
        return;
    QPointer<ActivityReopenForm> self(this);
    clock()->singleShot(closeDelayMilliseconds, this, [self] {
        if (!self)
            return;
        emit self->closeRequested();
        if (self->m_vm)
            self->m_vm->setActivityRefresh(true);
        if (self->m_addActivity)
            self->m_addActivity->setActivityReopened(true);
    });
}

void ActivityReopenForm::cancel()
{
    m_reason.clear();
    setSavedDate(std::nullopt);
    m_message.clear();
    emit changed();
    emit closeRequested();
}
