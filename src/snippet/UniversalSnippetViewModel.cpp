#include "snippet/UniversalSnippetViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "snippet/HelpfulMark.h"
#include "snippet/SnippetCard.h"
#include "snippet/SnippetReviewVM.h"

#include <QPointer>

namespace {

// The deleted-snippet page: what an id that names no snippet shows.
constexpr int notFoundStatus = 404;

} // namespace

UniversalSnippetViewModel::UniversalSnippetViewModel(QObject *parent) : QObject(parent) {}

int UniversalSnippetViewModel::statusCode() const
{
    return m_viewState.statusCode().value_or(0);
}

QString UniversalSnippetViewModel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
}

void UniversalSnippetViewModel::setCurrentUserliked(bool liked)
{
    if (m_currentUserliked == liked)
        return;
    m_currentUserliked = liked;
    emit currentUserlikedChanged();
}

void UniversalSnippetViewModel::setViewState(SnippetViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void UniversalSnippetViewModel::setInFlight(int count)
{
    const bool was = isLoading();
    m_inFlight = count;
    if (was != isLoading())
        emit isLoadingChanged();
}

void UniversalSnippetViewModel::getSnippetDetails(qint64 Id)
{
    // Each load supersedes the ones before it, also one that sends nothing.
    const quint64 serial = ++m_loadSerial;
    if (Id <= 0) {
        Console::print(lcSnippet, QStringLiteral("Snippet details not asked for: no id"));
        setViewState(SnippetViewState::failureWithStatusCode(notFoundStatus));
        return;
    }
    setInFlight(m_inFlight + 1);
    QPointer<UniversalSnippetViewModel> self(this);
    Service::urlResult<UniversalSnippetData>(
        API::snippetDetail(Id), true,
        [self, Id, serial](Result<UniversalSnippetData, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answer(serial, Id, result, status);
        });
}

void UniversalSnippetViewModel::answer(quint64 serial, qint64 id,
                                       const Result<UniversalSnippetData, ServiceError> &result,
                                       std::optional<int> status)
{
    setInFlight(qMax(0, m_inFlight - 1));
    if (serial != m_loadSerial) {
        // A late reply for an earlier id never replaces the snippet asked for since.
        Console::print(lcSnippet, QStringLiteral("A superseded reply for snippet %1 is dropped").arg(id));
        return;
    }
    if (result.isSuccess()) {
        handleResult(std::make_shared<UniversalSnippetData>(result.value()));
        return;
    }
    Console::print(
        lcSnippet,
        QStringLiteral("Snippet %1 not loaded: %2").arg(id).arg(result.error().localizedDescription()));
    handleFailure(result.error(), status);
}

void UniversalSnippetViewModel::handleFailure(const ServiceError &error, std::optional<int> status)
{
    const std::optional<SnippetViewState> state =
        stateForFailure<SharedUniversalSnippet>(error, status, QString());
    if (!state) {
        forcedSignOut(status);
        return;
    }
    // Only 400 and 404 have pages of their own here; a 422, like every other failure, is the failure.
    if (state->kind() == ViewStateCase::failureWithStatusCode && status != 400 && status != 404) {
        setViewState(SnippetViewState::failure(error));
        return;
    }
    setViewState(*state);
}

QString UniversalSnippetViewModel::page() const
{
    return SnippetCard::universalPage(viewStateCase(), statusCode());
}

void UniversalSnippetViewModel::handleResult(SharedUniversalSnippet record)
{
    m_record = std::move(record);
    m_pendingHelpful.reset();
    setViewState(SnippetViewState::success(m_record));
    emit helpfulChanged();
}

HelpfulState UniversalSnippetViewModel::helpfulState() const
{
    if (m_pendingHelpful)
        return *m_pendingHelpful;
    if (!m_record)
        return HelpfulState();
    return HelpfulState(m_record->isCurrentUserLikedThePost, m_record->likesCount);
}

bool UniversalSnippetViewModel::toggleHelpful(SnippetReviewVM *review)
{
    if (!review || !m_record || !m_record->id || *m_record->id <= 0)
        return false;
    HelpfulState state = helpfulState();
    const std::optional<bool> send = state.tap();
    if (!send)
        return false;
    const SharedUniversalSnippet record = m_record;
    m_pendingHelpful = state;
    QPointer<UniversalSnippetViewModel> self(this);
    return sendHelpfulMark(
        record, *record->id, state, *send, *review,
        [self, record] {
            if (self && self->m_record == record)
                emit self->helpfulChanged();
        },
        [self, record](HelpfulOutcome outcome) {
            if (!self || self->m_record != record)
                return;
            self->m_pendingHelpful.reset();
            if (outcome == HelpfulOutcome::refused)
                emit self->helpfulFailed(localized(QStringLiteral("somethingWentWrong")));
        });
}
