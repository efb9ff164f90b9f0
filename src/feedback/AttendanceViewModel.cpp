#include "feedback/AttendanceViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "feedback/AttendanceQuery.h"
#include "feedback/AttendanceTexts.h"
#include "state/AppState.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAttendance, "velmora.feedback.attendance", QtWarningMsg)

AttendanceViewModel::AttendanceViewModel(QObject *parent) : QObject(parent) {}

void AttendanceViewModel::setSectionId(qint64 sectionId)
{
    if (m_sectionId == sectionId)
        return;
    m_sectionId = sectionId;
    emit sectionIdChanged();
}

AttendanceViewModel::ResultPage AttendanceViewModel::pageFor(const AttendanceModel &model)
{
    if (model.success)
        return ResultPage::Recorded;
    return model.result ? ResultPage::Refused : ResultPage::Invalid;
}

std::optional<AttendanceSection> AttendanceViewModel::shownSection(const AttendanceModel &model)
{
    switch (pageFor(model)) {
    case ResultPage::Recorded:
        return model.result.value_or(AttendanceResult::sample()).section;
    case ResultPage::Refused:
        return model.result->section;
    default:
        return std::nullopt;
    }
}

AttendanceViewModel::ResultPage AttendanceViewModel::resultPage() const
{
    const AttendanceModel *model = m_viewState.model();
    return model && m_viewState.kind() == ViewStateCase::success ? pageFor(*model) : ResultPage::NoPage;
}

AttendanceViewModel::Step AttendanceViewModel::step() const
{
    if (m_awaitingConfirmation)
        return Step::Confirming;
    if (m_declined)
        return Step::Declined;
    switch (m_viewState.kind()) {
    case ViewStateCase::success:
        return Step::Finished;
    case ViewStateCase::failure:
        return Step::Failed;
    default:
        return Step::Loading;
    }
}

namespace {

std::optional<AttendanceSection> sectionOf(const ViewState<AttendanceModel> &state)
{
    const AttendanceModel *model = state.model();
    if (!model || state.kind() != ViewStateCase::success)
        return std::nullopt;
    return AttendanceViewModel::shownSection(*model);
}

} // namespace

QString AttendanceViewModel::sectionName() const
{
    const std::optional<AttendanceSection> section = sectionOf(m_viewState);
    return section ? section->name.value_or(QString()) : QString();
}

QString AttendanceViewModel::sectionDate() const
{
    const std::optional<AttendanceSection> section = sectionOf(m_viewState);
    return section ? AttendanceTexts::sectionDate(*section) : QString();
}

QString AttendanceViewModel::sectionStartTime() const
{
    const std::optional<AttendanceSection> section = sectionOf(m_viewState);
    return section ? AttendanceTexts::sectionStartTime(*section) : QString();
}

QString AttendanceViewModel::sectionEndTime() const
{
    const std::optional<AttendanceSection> section = sectionOf(m_viewState);
    return section ? AttendanceTexts::sectionEndTime(*section) : QString();
}

void AttendanceViewModel::confirm()
{
    if (!m_awaitingConfirmation)
        return;
    setAwaitingConfirmation(false);
    markAttandance(m_sectionId);
}

void AttendanceViewModel::cancel()
{
    if (!m_awaitingConfirmation)
        return;
    m_declined = true;
    setAwaitingConfirmation(false);
    qCDebug(lcAttendance) << "check-in declined";
    emit cancelled();
}

void AttendanceViewModel::retry(qint64 id)
{
    markAttandance(id);
}

void AttendanceViewModel::markAttandance(qint64 sectionId)
{
    if (m_inFlight || m_awaitingConfirmation || m_declined)
        return;
    // A link without an id names no session: nothing is sent.
    if (sectionId <= 0) {
        qCDebug(lcAttendance) << "no session id: nothing sent";
        handleResult(AttendanceModel{});
        return;
    }
    setInFlight(true);
    setViewState(ViewState<AttendanceModel>::loading());
    AttendanceQuery query;
    query.structure_secondary_id = sectionId;
    QPointer<AttendanceViewModel> self(this);
    Service::SessionAttendence<AttendanceModel>(
        API::attendance(query), false,
        [self](Result<AttendanceModel, ServiceError> result, std::optional<int> status) {
            if (result.isSuccess()) {
                if (!self)
                    return;
                self->setInFlight(false);
                self->m_attendanceData.reset();
                self->handleResult(result.value());
                return;
            }
            // The sign-out holds whether or not the screen is still there.
            if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                forcedSignOut(status);
                if (self)
                    self->setInFlight(false);
                return;
            }
            if (!self)
                return;
            self->setInFlight(false);
            self->setViewState(ViewState<AttendanceModel>::failure(result.error()));
        });
}

void AttendanceViewModel::handleResult(const AttendanceModel &model)
{
    m_attendanceData = model;
    setViewState(ViewState<AttendanceModel>::success(model));
    if (m_onFetchComplete)
        m_onFetchComplete();
}

void AttendanceViewModel::present(ViewState<AttendanceModel> state)
{
    m_attendanceData = state.model() ? std::optional<AttendanceModel>(*state.model()) : std::nullopt;
    setAwaitingConfirmation(false);
    setViewState(std::move(state));
}

void AttendanceViewModel::close()
{
    if (m_closed)
        return;
    m_closed = true;
    SettingsStore &defaults = SettingsStore::standard();
    defaults.setValue(StoredKeys::disableCourseListReload(), true);
    defaults.setValue(StoredKeys::disableSplash(), true);
    // The link is done with: the fresh root is the main screen, not the link's landing.
    AppState::shared().setFromCopyLink(false);
    RootRebuilder::shared().setContentViewAsRoot();
}

void AttendanceViewModel::setViewState(ViewState<AttendanceModel> state)
{
    const Step before = step();
    m_viewState = std::move(state);
    emit viewStateChanged();
    if (step() != before)
        emit stepChanged();
}

void AttendanceViewModel::setInFlight(bool inFlight)
{
    if (m_inFlight == inFlight)
        return;
    m_inFlight = inFlight;
    emit isLoadingChanged();
}

void AttendanceViewModel::setAwaitingConfirmation(bool awaiting)
{
    if (m_awaitingConfirmation == awaiting)
        return;
    m_awaitingConfirmation = awaiting;
    emit awaitingConfirmationChanged();
    emit stepChanged();
}
