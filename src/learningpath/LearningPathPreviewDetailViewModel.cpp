#include "learningpath/LearningPathPreviewDetailViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "kit/Console.h"
#include "learningpath/LearningPathRules.h"
#include "state/AppState.h"

#include <QPointer>

namespace {

template <class Object, class Value>
void assign(Object *object, Value &member, Value value, void (Object::*changed)())
{
    if (member == value)
        return;
    member = std::move(value);
    emit(object->*changed)();
}

} // namespace

LearningPathPreviewDetailViewModel::LearningPathPreviewDetailViewModel(QObject *parent) : QObject(parent) {}

LearningPathPreviewDetailViewModel::Content LearningPathPreviewDetailViewModel::content() const
{
    return contentOf(m_viewState.kind(), viewStateStatusCode());
}

LearningPathPreviewDetailViewModel::Content
LearningPathPreviewDetailViewModel::contentOf(ViewStateCase::Case state, int statusCode)
{
    switch (state) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Content::page;
    case ViewStateCase::failure:
        return Content::failure;
    case ViewStateCase::noData:
        return Content::deleted;
    case ViewStateCase::failureWithStatusCode:
        switch (LearningPathRules::statusPage(statusCode)) {
        case LearningPathRules::StatusPage::archived:
            return Content::archived;
        case LearningPathRules::StatusPage::restricted:
            return Content::restricted;
        case LearningPathRules::StatusPage::deleted:
            break;
        }
        return Content::deleted;
    case ViewStateCase::loading:
        break;
    }
    return Content::loading;
}

bool LearningPathPreviewDetailViewModel::failureIsNoConnection() const
{
    const ServiceError *error = m_viewState.error();
    return error && error->kind() == ServiceError::Kind::noInternetConnection;
}

QVariant LearningPathPreviewDetailViewModel::learningPathPreviewDataValue() const
{
    return m_record ? QVariant::fromValue(*m_record) : QVariant();
}

void LearningPathPreviewDetailViewModel::setShowAlert(bool value)
{
    assign(this, m_showAlert, value, &LearningPathPreviewDetailViewModel::showAlertChanged);
}

void LearningPathPreviewDetailViewModel::setIsExpanded(bool value)
{
    assign(this, m_isExpanded, value, &LearningPathPreviewDetailViewModel::isExpandedChanged);
}

void LearningPathPreviewDetailViewModel::setHideButton(bool value)
{
    assign(this, m_hideButton, value, &LearningPathPreviewDetailViewModel::hideButtonChanged);
}

void LearningPathPreviewDetailViewModel::setSelfEnrolled(bool value)
{
    assign(this, m_selfEnrolled, value, &LearningPathPreviewDetailViewModel::selfEnrolledChanged);
}

void LearningPathPreviewDetailViewModel::setUnEnrolled(bool value)
{
    assign(this, m_unEnrolled, value, &LearningPathPreviewDetailViewModel::unEnrolledChanged);
}

void LearningPathPreviewDetailViewModel::setIsDisabledEnrollToast(bool value)
{
    assign(this, m_isDisabledEnrollToast, value,
           &LearningPathPreviewDetailViewModel::isDisabledEnrollToastChanged);
}

void LearningPathPreviewDetailViewModel::setShowActionFailure(bool value)
{
    assign(this, m_showActionFailure, value, &LearningPathPreviewDetailViewModel::actionFailureChanged);
}

void LearningPathPreviewDetailViewModel::showFailure(const QString &message)
{
    m_actionFailureMessage = message;
    m_showActionFailure = true;
    emit actionFailureChanged();
}

void LearningPathPreviewDetailViewModel::toggleReadMore()
{
    setIsExpanded(!m_isExpanded);
    setHideButton(!m_hideButton);
}

void LearningPathPreviewDetailViewModel::goBack()
{
    LearningPathRules::goBack(AppState::shared());
    setUnEnrolled(false);
}

void LearningPathPreviewDetailViewModel::goBackKeepingLeave()
{
    LearningPathRules::goBack(AppState::shared());
}

void LearningPathPreviewDetailViewModel::getLPPreviewDetails(qint64 lPId)
{
    // A newer load supersedes every earlier one: their replies are dropped when they come.
    const quint64 serial = ++m_loadSerial;
    m_requestedId = lPId;
    if (lPId <= 0) {
        Console::print(lcLearningPath, QStringLiteral("no learning path id: nothing is asked for"));
        setViewState(PathViewState::noData(qtTrId("noLpAdded")));
        return;
    }
    // A view model lent from screen to screen may still hold another path: its page is not shown as
    // this one's while this one loads. The same path's page stays while it is asked for again.
    if (m_record && m_record->id && *m_record->id != lPId && content() == Content::page)
        setViewState(PathViewState::loading());
    QPointer<LearningPathPreviewDetailViewModel> self(this);
    Service::urlResult<LearningPathData>(
        API::learningPathPreview(lPId), true,
        [self, serial, lPId](Result<LearningPathData, ServiceError> result, std::optional<int> status) {
            if (!self || serial != self->m_loadSerial)
                return;
            if (result.isSuccess()) {
                // A record for another path than the one asked for is not this page's.
                if (result.value().id && *result.value().id != lPId) {
                    Console::print(lcLearningPath,
                                   QStringLiteral("reply for path %1 dropped: %2 was asked for")
                                       .arg(*result.value().id)
                                       .arg(lPId));
                    return;
                }
                self->handleResult(result.value());
                return;
            }
            if (const std::optional<PathViewState> state =
                    stateForFailure<LearningPathData>(result.error(), status, qtTrId("noLpAdded")))
                self->setViewState(*state);
            else
                forcedSignOut(status);
        });
}

void LearningPathPreviewDetailViewModel::retry(qint64 id)
{
    setViewState(PathViewState::loading());
    getLPPreviewDetails(id);
}

void LearningPathPreviewDetailViewModel::handleResult(const LearningPathData &data)
{
    m_record = data;
    emit learningPathPreviewDataChanged();
    setViewState(PathViewState::success(data));
    if (onFetchComplete)
        onFetchComplete();
}

void LearningPathPreviewDetailViewModel::reset()
{
    if (!m_record)
        return;
    m_record.reset();
    emit learningPathPreviewDataChanged();
}

void LearningPathPreviewDetailViewModel::learningPathSelfEnroll(qint64 id)
{
    if (m_isLoading)
        return;
    if (id <= 0) {
        showFailure(qtTrId("somethingWentWrong"));
        return;
    }
    setLoading(true);
    QPointer<LearningPathPreviewDetailViewModel> self(this);
    Service::urlResultForgotPassword<LearningPathSelfEnrollResponse>(
        API::learningPathSelfEnroll(id), true,
        [self](Result<LearningPathSelfEnrollResponse, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setLoading(false);
            if (!result.isSuccess()) {
                self->actionFailed(result.error(), status);
                return;
            }
            // The server refuses with `success` false and says why; that is no enrolment.
            if (result.value().success == false) {
                const QString message = result.value().message.value_or(QString());
                self->showFailure(message.isEmpty() ? qtTrId("somethingWentWrong") : message);
                return;
            }
            self->setSelfEnrolled(true);
            emit self->passSelfEnrolled(true);
        });
}

void LearningPathPreviewDetailViewModel::learningPathUnenroll(qint64 id)
{
    if (m_isLoading)
        return;
    if (id <= 0) {
        showFailure(qtTrId("somethingWentWrong"));
        return;
    }
    setLoading(true);
    QPointer<LearningPathPreviewDetailViewModel> self(this);
    // Leaving is acknowledged: a 2xx without payload is a success, never "no data".
    Service::urlResult<std::optional<bool>>(
        API::learningPathUnenroll(id), true,
        [self](Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setLoading(false);
            if (!result.isSuccess()) {
                self->actionFailed(result.error(), status);
                return;
            }
            // The course list does not reload for it, wherever the leave was started.
            LearningPathRules::storeUnEnrolled();
            self->setUnEnrolled(true);
            emit self->passUnEnrolled(true);
        },
        ReplyKind::acknowledgement);
}

void LearningPathPreviewDetailViewModel::enrollTapped(const QVariant &shownRecord)
{
    const std::optional<LearningPathData> shown = shownRecord.canConvert<LearningPathData>()
                                                      ? std::optional(shownRecord.value<LearningPathData>())
                                                      : std::nullopt;
    switch (LearningPathRules::enrollDecision(shown)) {
    case LearningPathRules::EnrollDecision::enroll:
        learningPathSelfEnroll(shown->id.value_or(0));
        return;
    case LearningPathRules::EnrollDecision::missingId:
        showFailure(qtTrId("somethingWentWrong"));
        return;
    case LearningPathRules::EnrollDecision::unavailable:
        setIsDisabledEnrollToast(true);
        return;
    }
}

void LearningPathPreviewDetailViewModel::actionFailed(const ServiceError &error, std::optional<int> status)
{
    if (failureOutcome(error, status) == FailureOutcome::signOut) {
        forcedSignOut(status);
        return;
    }
    const QString reason = error.serverMessage();
    showFailure(reason.isEmpty() ? failureHeading(error) : reason);
}

void LearningPathPreviewDetailViewModel::setViewState(PathViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void LearningPathPreviewDetailViewModel::setLoading(bool loading)
{
    assign(this, m_isLoading, loading, &LearningPathPreviewDetailViewModel::isLoadingChanged);
}
