#include "event/EventPreviewViewmodel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"

#include <QPointer>
#include <QVariant>

namespace {

// The not-found outcome: the deleted event's page.
constexpr int eventNotFoundStatus = 404;

} // namespace

EventPreviewViewmodel::EventPreviewViewmodel(QObject *parent) : QObject(parent) {}

QString EventPreviewViewmodel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
}

QVariant EventPreviewViewmodel::eventPreviewDataValue() const
{
    return m_eventPreviewData ? QVariant::fromValue(*m_eventPreviewData) : QVariant();
}

void EventPreviewViewmodel::setIsRegisterd(bool registered)
{
    if (m_isRegisterd == registered)
        return;
    m_isRegisterd = registered;
    emit isRegisterdChanged();
}

void EventPreviewViewmodel::setShowAlert(bool show)
{
    if (m_showAlert == show)
        return;
    m_showAlert = show;
    emit showAlertChanged();
}

void EventPreviewViewmodel::setIsEventUnAvailableAlert(bool show)
{
    if (m_isEventUnAvailableAlert == show)
        return;
    m_isEventUnAvailableAlert = show;
    emit isEventUnAvailableAlertChanged();
}

void EventPreviewViewmodel::setIsRegistrationClosed(bool show)
{
    if (m_isRegistrationClosed == show)
        return;
    m_isRegistrationClosed = show;
    emit isRegistrationClosedChanged();
}

void EventPreviewViewmodel::setIsActionDone(bool done)
{
    if (m_isActionDone == done)
        return;
    m_isActionDone = done;
    emit isActionDoneChanged();
}

void EventPreviewViewmodel::setActionFailureMessage(const QString &message)
{
    if (m_actionFailureMessage == message)
        return;
    m_actionFailureMessage = message;
    emit actionFailureMessageChanged();
}

void EventPreviewViewmodel::getEventPreviewDetails(qint64 eventId)
{
    const quint64 serial = ++m_loadSerial;
    if (eventId <= 0) {
        // No request with a stand-in id: whatever was asked before is superseded too.
        Console::print(lcEvent, QStringLiteral("No event id to load"));
        setViewState(PreviewViewState::failureWithStatusCode(eventNotFoundStatus));
        return;
    }
    ++m_loadsInFlight;
    updateLoading();
    QPointer<EventPreviewViewmodel> self(this);
    Service::urlResult<EventPreviewData>(
        API::eventPreview(eventId), false,
        [self, serial](Result<EventPreviewData, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answerLoad(serial, result, status);
        });
}

void EventPreviewViewmodel::answerLoad(quint64 serial, const Result<EventPreviewData, ServiceError> &result,
                                       std::optional<int> status)
{
    m_loadsInFlight = qMax(0, m_loadsInFlight - 1);
    updateLoading();
    if (serial != m_loadSerial) {
        Console::print(lcEvent, QStringLiteral("A superseded event reply is dropped"));
        return;
    }
    if (result.isSuccess()) {
        Console::print(lcEvent, QStringLiteral("PreviewData------- %1").arg(result.value().id));
        handleResult(result.value());
        return;
    }
    const std::optional<PreviewViewState> state =
        stateForFailure<EventPreviewData>(result.error(), status, localized(QStringLiteral("noDataaFound")));
    if (!state) {
        forcedSignOut(status);
        return;
    }
    setViewState(*state);
}

void EventPreviewViewmodel::handleResult(const EventPreviewData &data)
{
    m_eventPreviewData = data;
    emit eventPreviewDataChanged();
    setIsRegisterd(data.participationStatus.value_or(false));
    setViewState(PreviewViewState::success(data));
    if (onFetchComplete) {
        const std::function<void()> completion = onFetchComplete;
        completion();
    }
}

void EventPreviewViewmodel::refresh(const std::function<void()> &completion)
{
    Q_UNUSED(completion);
    fetchDatas();
}

void EventPreviewViewmodel::fetchDatas() {}

void EventPreviewViewmodel::refreshStraight()
{
    fetchDatas();
}

void EventPreviewViewmodel::fetchMoreFeed()
{
    // Never a made-up event in its place.
    if (!m_eventPreviewData)
        return;
    setViewState(PreviewViewState::success(*m_eventPreviewData));
    setViewState(PreviewViewState::loadingMore(*m_eventPreviewData));
}

void EventPreviewViewmodel::retry(qint64 eventId)
{
    setViewState(PreviewViewState::loading());
    getEventPreviewDetails(eventId);
}

void EventPreviewViewmodel::eventRegitration(qint64 id)
{
    sendAction(id, true);
}

void EventPreviewViewmodel::eventUnregister(qint64 id)
{
    sendAction(id, false);
}

void EventPreviewViewmodel::sendAction(qint64 id, bool registering)
{
    if (m_actionInFlight)
        return;
    if (id <= 0) {
        failAction(localized(QStringLiteral("somethingWentWrong")));
        return;
    }
    m_actionInFlight = true;
    updateLoading();
    QPointer<EventPreviewViewmodel> self(this);
    const auto completion = [self](Result<RegisterResponse, ServiceError> result, std::optional<int> status) {
        if (self)
            self->answerAction(result, status);
    };
    if (registering)
        Service::urlResultForgotPassword<RegisterResponse>(API::eventRegister(id), false, completion);
    else
        Service::urlResultForgotPassword<RegisterResponse>(API::eventUnRegister(id), false, completion);
}

void EventPreviewViewmodel::answerAction(const Result<RegisterResponse, ServiceError> &result,
                                         std::optional<int> status)
{
    if (!m_actionInFlight)
        return;
    m_actionInFlight = false;
    updateLoading();
    if (result.isSuccess()) {
        const RegisterResponse &response = result.value();
        if (!response.success) {
            // A refusal in a 200 reply: the learner's part in the event did not change.
            failAction(response.message.value_or(QString()));
            return;
        }
        setActionFailureMessage(QString());
        setIsActionDone(true);
        QPointer<EventPreviewViewmodel> self(this);
        Clock::shared().singleShot(outcomeDelayMs, this, [self] {
            if (self)
                self->setShowAlert(true);
        });
        Console::print(lcEvent, QStringLiteral("register successss"));
        return;
    }
    if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
        forcedSignOut(status);
        return;
    }
    // The server's own reason when it gave one; without any answer (no connection, a time-out) the
    // learner is told so, and that the button tries again, rather than that something went wrong.
    const QString reason = result.error().serverMessage();
    failAction(reason.trimmed().isEmpty() ? failureHeading(result.error()) : reason);
}

void EventPreviewViewmodel::failAction(const QString &message)
{
    const QString shown =
        message.trimmed().isEmpty() ? localized(QStringLiteral("somethingWentWrong")) : message;
    // Emptied first, so that the same refusal twice shows twice.
    setActionFailureMessage(QString());
    setActionFailureMessage(shown);
}

void EventPreviewViewmodel::setViewState(PreviewViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void EventPreviewViewmodel::updateLoading()
{
    const bool loading = m_loadsInFlight > 0 || m_actionInFlight;
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}
