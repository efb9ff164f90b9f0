#include "course/CourseDetailViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/Analytics.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "course/CourseDetailQuery.h"
#include "course/CourseIdentity.h"
#include "kit/Console.h"
#include "player/CourseDrippingHandler.h"
#include "state/AppState.h"
#include "ui/PublishedValue.h"

#include <QPointer>

#include <utility>

namespace {

QString statusText(std::optional<int> status)
{
    return status ? QString::number(*status) : QStringLiteral("nil");
}

// A failure worth sending again: no answer (transport error or time-out) or a server error.
bool isTransient(std::optional<int> status)
{
    return !status || *status == 0 || *status >= 500;
}

// The server turned the learner down; sending the same again would be turned down too.
bool isRefusal(std::optional<int> status)
{
    return status && *status >= 400 && *status < 500;
}

template <class T> QString messageOf(const ViewState<T> &state)
{
    if (const std::optional<QString> message = state.message())
        return *message;
    if (const ServiceError *error = state.error())
        return error->localizedDescription();
    return QString();
}

} // namespace

CourseDetailViewModel::CourseDetailViewModel(Course course, QObject *parent)
    : QObject(parent), m_course(std::move(course))
{
}

QString CourseDetailViewModel::viewStateMessage() const
{
    return messageOf(m_viewState);
}

QString CourseDetailViewModel::viewState1Message() const
{
    return messageOf(m_viewState1);
}

void CourseDetailViewModel::setSelectedMyCourseDetailCategory(MyCourseDetailCategory category)
{
    assignAndNotify(this, m_selectedMyCourseDetailCategory, category,
                    &CourseDetailViewModel::selectedMyCourseDetailCategoryChanged);
}

QString CourseDetailViewModel::selectedMyCourseDetailCategoryText() const
{
    for (const auto &raw : jsonRawValues(MyCourseDetailCategory{}))
        if (raw.value == m_selectedMyCourseDetailCategory)
            return QString::fromUtf8(raw.rawValue);
    return QString();
}

void CourseDetailViewModel::setSelectedMyCourseDetailCategoryText(const QString &rawValue)
{
    for (const auto &raw : jsonRawValues(MyCourseDetailCategory{}))
        if (rawValue == QLatin1String(raw.rawValue))
            setSelectedMyCourseDetailCategory(raw.value);
}

void CourseDetailViewModel::setCurrentAlert(CurrentAlert alert)
{
    assignAndNotify(this, m_currentAlert, alert, &CourseDetailViewModel::currentAlertChanged);
}

void CourseDetailViewModel::setPermissionBasedAlert(PermissionBasedAlert alert)
{
    assignAndNotify(this, m_permissionBasedAlert, alert, &CourseDetailViewModel::permissionBasedAlertChanged);
}

void CourseDetailViewModel::setIsLoading(bool value)
{
    assignAndNotify(this, m_isLoading, value, &CourseDetailViewModel::isLoadingChanged);
}

void CourseDetailViewModel::setEnrolmentRefusal(const QString &text)
{
    assignAndNotify(this, m_enrolmentRefusal, text, &CourseDetailViewModel::enrolmentRefusalChanged);
}

void CourseDetailViewModel::clearEnrolmentRefusal()
{
    setEnrolmentRefusal(QString());
}

void CourseDetailViewModel::setIsLoadingEnroll(bool value)
{
    assignAndNotify(this, m_isLoadingEnroll, value, &CourseDetailViewModel::isLoadingEnrollChanged);
}

void CourseDetailViewModel::setIsAlertPresented(bool value)
{
    assignAndNotify(this, m_isAlertPresented, value, &CourseDetailViewModel::isAlertPresentedChanged);
}

void CourseDetailViewModel::setShowEnroll(bool value)
{
    assignAndNotify(this, m_showEnroll, value, &CourseDetailViewModel::showEnrollChanged);
}

void CourseDetailViewModel::setShowSelfPacedEnroll(bool value)
{
    assignAndNotify(this, m_showSelfPacedEnroll, value, &CourseDetailViewModel::showSelfPacedEnrollChanged);
}

void CourseDetailViewModel::setUnitLockToast(bool value)
{
    assignAndNotify(this, m_unitLockToast, value, &CourseDetailViewModel::unitLockToastChanged);
}

void CourseDetailViewModel::setShowEnrollToast(bool value)
{
    assignAndNotify(this, m_showEnrollToast, value, &CourseDetailViewModel::showEnrollToastChanged);
}

void CourseDetailViewModel::setShowUnEnrollToast(bool value)
{
    assignAndNotify(this, m_showUnEnrollToast, value, &CourseDetailViewModel::showUnEnrollToastChanged);
}

void CourseDetailViewModel::setIltCourseDetailsFetched(bool value)
{
    assignAndNotify(this, m_iltCourseDetailsFetched, value,
                    &CourseDetailViewModel::iltCourseDetailsFetchedChanged);
}

void CourseDetailViewModel::setSelfPacedDetailsFetched(bool value)
{
    assignAndNotify(this, m_selfPacedDetailsFetched, value,
                    &CourseDetailViewModel::selfPacedDetailsFetchedChanged);
}

void CourseDetailViewModel::setShowCourseEnrollAnimation(bool value)
{
    assignAndNotify(this, m_showCourseEnrollAnimation, value,
                    &CourseDetailViewModel::showCourseEnrollAnimationChanged);
}

void CourseDetailViewModel::setIsDisabledEnrollToast(bool value)
{
    assignAndNotify(this, m_isDisabledEnrollToast, value,
                    &CourseDetailViewModel::isDisabledEnrollToastChanged);
}

void CourseDetailViewModel::setFromMyCourse(bool value)
{
    assignAndNotify(this, m_fromMyCourse, value, &CourseDetailViewModel::fromMyCourseChanged);
}

void CourseDetailViewModel::setChnageColor(bool value)
{
    assignAndNotify(this, m_chnageColor, value, &CourseDetailViewModel::chnageColorChanged);
}

void CourseDetailViewModel::setShowContentLockToast(bool value)
{
    assignAndNotify(this, m_showContentLockToast, value, &CourseDetailViewModel::showContentLockToastChanged);
}

void CourseDetailViewModel::setIsScreenshotBlocked(bool value)
{
    assignAndNotify(this, m_isScreenshotBlocked, value, &CourseDetailViewModel::isScreenshotBlockedChanged);
}

void CourseDetailViewModel::setIsContentCopyBlocked(bool value)
{
    assignAndNotify(this, m_isContentCopyBlocked, value, &CourseDetailViewModel::isContentCopyBlockedChanged);
}

void CourseDetailViewModel::setSelectedPrimaryIndex(int value)
{
    assignAndNotify(this, m_selectedPrimaryIndex, value, &CourseDetailViewModel::selectedPrimaryIndexChanged);
}

void CourseDetailViewModel::setSelectedSecondaryId(qint64 value)
{
    assignAndNotify(this, m_selectedSecondaryId, value, &CourseDetailViewModel::selectedSecondaryIdChanged);
}

void CourseDetailViewModel::setLeastOpenPrimaryIndex(int value)
{
    assignAndNotify(this, m_leastOpenPrimaryIndex, value,
                    &CourseDetailViewModel::leastOpenPrimaryIndexChanged);
}

void CourseDetailViewModel::setLeastOpenPrimaryId(qint64 value)
{
    assignAndNotify(this, m_leastOpenPrimaryId, value, &CourseDetailViewModel::leastOpenPrimaryIdChanged);
}

void CourseDetailViewModel::setLeastOpenSecondaryIndex(int value)
{
    assignAndNotify(this, m_leastOpenSecondaryIndex, value,
                    &CourseDetailViewModel::leastOpenSecondaryIndexChanged);
}

void CourseDetailViewModel::setViewState(DetailState state)
{
    // Screens compare states by case only; every new state is announced.
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void CourseDetailViewModel::showForPreview(DetailState state)
{
    const CourseDetail *detail = state.model();
    const bool hasDetail = detail != nullptr;
    if (hasDetail)
        m_courseDetail = *detail;
    setViewState(std::move(state));
    if (hasDetail)
        emit courseDetailChanged();
}

void CourseDetailViewModel::showUnitForPreview(PrimaryState state)
{
    const PrimaryDetail *unit = state.model();
    if (unit)
        m_primaryDetail = *unit;
    setViewState1(std::move(state));
    if (unit)
        emit primaryDetailChanged();
}

void CourseDetailViewModel::setViewState1(PrimaryState state)
{
    m_viewState1 = std::move(state);
    emit viewState1Changed();
}

// The course detail.

void CourseDetailViewModel::fetchCourseDetail(qint64 id)
{
    fetchDetail(id, CourseKind::selfPaced);
}

void CourseDetailViewModel::fetchILTCourseDetail(qint64 id)
{
    fetchDetail(id, CourseKind::instructorLed);
}

void CourseDetailViewModel::fetchDetail(qint64 id, CourseKind kind)
{
    const quint64 request = ++m_detailRequest;
    if (!canNameCourse(id)) {
        Console::print(lcCourse, QStringLiteral("Course detail not requested: no course has the id ") +
                                     QString::number(id));
        setViewState(DetailState::failureWithStatusCode(courseNotFoundStatus));
        return;
    }
    QPointer<CourseDetailViewModel> self(this);
    Service::urlResult<CourseDetail>(
        API::getCourseDetail(id), true,
        [self, request, id, kind](Result<CourseDetail, ServiceError> result, std::optional<int> status) {
            Console::print(lcCourse, QStringLiteral("Result ") +
                                         QLatin1String(result.isSuccess() ? "success" : "failure"));
            Console::print(lcCourse, QStringLiteral("Resulcode ") + statusText(status));
            // A refused session ends even when the screen that asked is gone.
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                forcedSignOut(status);
                return;
            }
            if (self)
                self->answerDetail(request, id, kind, std::move(result), status);
        });
}

void CourseDetailViewModel::answerDetail(quint64 request, qint64 id, CourseKind kind,
                                         Result<CourseDetail, ServiceError> result, std::optional<int> status)
{
    if (request != m_detailRequest) {
        Console::print(lcCourse,
                       QStringLiteral("Course detail reply dropped: a newer request is on its way"));
        return;
    }
    if (!result.isSuccess()) {
        if (const std::optional<DetailState> state = stateForFailure<CourseDetail>(
                result.error(), status, localized(QStringLiteral("noDataaFound"))))
            setViewState(*state);
        return;
    }
    CourseDetail &detail = result.value();
    const bool dripping = detail.isEnableContentDripping && detail.isEnrolled.value_or(false);
    const std::optional<qint64> first =
        dripping ? CourseDrippingHandler::findFirstUncompletedSecondary(detail) : std::nullopt;
    // The reply's detail is not needed after this: the rule marks it in place.
    CourseDrippingHandler::Marked marked =
        CourseDrippingHandler::updateIsOpenStatus(std::move(detail), first, dripping);
    // The player opened from the unit list starts from this position.
    setLeastOpenPrimaryIndex(marked.position.primaryIndex);
    setLeastOpenPrimaryId(marked.position.primaryId);
    setLeastOpenSecondaryIndex(marked.position.secondaryIndex);
    if (kind == CourseKind::selfPaced)
        setSelfPacedDetailsFetched(true);
    else
        setIltCourseDetailsFetched(true);
    m_courseDetail = std::move(marked.detail);
    setViewState(DetailState::success(*m_courseDetail));
    emit courseDetailChanged();
    loadPrimary(m_selectedPrimaryIndex, id);
}

// The selected unit.

void CourseDetailViewModel::loadPrimaryDetail(int selectedPrimaryIndex, qint64 id)
{
    loadPrimary(selectedPrimaryIndex, id);
}

void CourseDetailViewModel::loadILTPrimaryDetail(int selectedPrimaryIndex, qint64 id)
{
    loadPrimary(selectedPrimaryIndex, id);
}

void CourseDetailViewModel::loadPrimary(int selectedPrimaryIndex, qint64 id)
{
    if (selectedPrimaryIndex == -1 || !m_courseDetail)
        return;
    const QList<Primary> &units = m_courseDetail->structurePrimaryList;
    if (m_selectedPrimaryIndex < 0 || m_selectedPrimaryIndex >= units.size())
        return;
    setViewState1(PrimaryState::loading());
    fetchPrimaryDetail(id, units.at(m_selectedPrimaryIndex).id);
}

void CourseDetailViewModel::fetchPrimaryDetail(qint64 courseId, qint64 primaryId)
{
    m_wantedUnit = UnitRequest{courseId, primaryId};
    // One unit request at a time: the unit asked for last follows when the one out returns.
    if (m_unitInFlight)
        return;
    sendPrimary(courseId, primaryId);
}

void CourseDetailViewModel::sendPrimary(qint64 courseId, qint64 primaryId)
{
    m_unitInFlight = UnitRequest{courseId, primaryId};
    QPointer<CourseDetailViewModel> self(this);
    Service::urlResult<PrimaryDetail>(
        API::getCoursePrimary(courseId, primaryId), true,
        [self, courseId, primaryId](Result<PrimaryDetail, ServiceError> result, std::optional<int> status) {
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
                forcedSignOut(status);
            if (self)
                self->answerPrimary(courseId, primaryId, result, status);
        });
}

void CourseDetailViewModel::answerPrimary(qint64 courseId, qint64 primaryId,
                                          const Result<PrimaryDetail, ServiceError> &result,
                                          std::optional<int> status)
{
    m_unitInFlight.reset();
    if (m_wantedUnit != UnitRequest{courseId, primaryId}) {
        Console::print(lcCourse, QStringLiteral("Unit reply dropped: another unit was chosen meanwhile"));
        if (m_wantedUnit)
            sendPrimary(m_wantedUnit->courseId, m_wantedUnit->primaryId);
        return;
    }
    m_wantedUnit.reset();
    if (!result.isSuccess()) {
        switch (failureOutcome(result.error(), status)) {
        case FailureOutcome::signOut:
            return;
        case FailureOutcome::noData:
            setViewState1(PrimaryState::noData(localized(QStringLiteral("noDataaFound"))));
            return;
        case FailureOutcome::statusPage:
        case FailureOutcome::failure:
            // The unit list has no status pages: every other refusal is its failure state.
            setViewState1(PrimaryState::failure(result.error()));
            return;
        }
        return;
    }
    PrimaryDetail unit = result.value();
    Console::print(lcCourse, QStringLiteral("modelmodel ") + QString::number(unit.structurePrimaryId));
    if (m_courseDetail)
        CourseDrippingHandler::retainIsOpenStates(unit, *m_courseDetail, primaryId);
    m_primaryDetail = unit;
    setViewState1(PrimaryState::success(std::move(unit)));
    emit primaryDetailChanged();
}

// Enrolment.

void CourseDetailViewModel::selfEnrollCourse(qint64 id)
{
    enrol(id, CourseKind::selfPaced, 0);
}

void CourseDetailViewModel::selfEnrollILTCourse(qint64 id)
{
    enrol(id, CourseKind::instructorLed, 0);
}

void CourseDetailViewModel::retryEnroll(qint64 id)
{
    setViewState(DetailState::loading());
    selfEnrollCourse(id);
}

void CourseDetailViewModel::enrol(qint64 id, CourseKind kind, int attempt)
{
    // A second press while an enrolment is out (or waiting to be tried again) does nothing.
    if (attempt == 0 && m_isLoading)
        return;
    if (!canNameCourse(id)) {
        Console::print(lcCourse,
                       QStringLiteral("Enrolment not sent: no course has the id ") + QString::number(id));
        setViewState(DetailState::failureWithStatusCode(courseNotFoundStatus));
        return;
    }
    if (attempt == 0)
        clearEnrolmentRefusal();
    setIsLoading(true);
    QPointer<CourseDetailViewModel> self(this);
    Service::urlResult<std::optional<bool>>(
        API::selfEnroll(id), false,
        [self, id, kind, attempt](Result<std::optional<bool>, ServiceError> result,
                                  std::optional<int> status) {
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
                forcedSignOut(status);
            if (self)
                self->answerEnrolment(id, kind, attempt, result, status);
        },
        ReplyKind::acknowledgement);
}

void CourseDetailViewModel::answerEnrolment(qint64 id, CourseKind kind, int attempt,
                                            const Result<std::optional<bool>, ServiceError> &result,
                                            std::optional<int> status)
{
    if (!result.isSuccess()) {
        if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
            setIsLoading(false);
            return;
        }
        if (isTransient(status) && attempt < enrolmentRetries) {
            // The same enrolment again after a pause; the detail shows loading until it is settled.
            Console::print(lcCourse,
                           QStringLiteral("Enrolment failed (%1); trying again").arg(statusText(status)));
            setViewState(DetailState::loading());
            QPointer<CourseDetailViewModel> self(this);
            Clock::shared().singleShot(enrolmentRetryDelayMs[attempt], this, [self, id, kind, attempt] {
                if (self)
                    self->enrol(id, kind, attempt + 1);
            });
            return;
        }
        setIsLoading(false);
        if (isRefusal(status) && m_courseDetail) {
            refuseEnrolment(result.error());
            return;
        }
        setViewState(DetailState::failure(result.error()));
        return;
    }
    setIsLoading(false);
    // A try that failed on the way (so this is a later one) left the detail loading, and with it went
    // the screen that loads the detail again after an enrolment: the detail loads again here, or the
    // learner would be left on the loading animation.
    const bool reloadHere = attempt > 0 && m_viewState.kind() == ViewStateCase::loading;
    // A success is a success whatever flag the server sent.
    AppState &appState = AppState::shared();
    if (appState.enrolledCount())
        appState.setEnrolledCount(*appState.enrolledCount() + 1);
    Console::print(lcCourse, QStringLiteral("AppState.shared.enrolledCount ") +
                                 (appState.enrolledCount() ? QString::number(*appState.enrolledCount())
                                                           : QStringLiteral("nil")));
    setPermissionBasedAlert(PermissionBasedAlert::allowSelfEnroll);
    if (kind == CourseKind::selfPaced) {
        setShowSelfPacedEnroll(true);
        emit passSelfPacedEnrolled(true);
        if (reloadHere)
            fetchCourseDetail(id);
    } else {
        setShowEnroll(!m_showEnroll);
        emit passSelfEnrolled(true);
        setShowEnrollToast(true);
        if (reloadHere)
            fetchILTCourseDetail(id);
    }
    Analytics::shared().logEvent(QStringLiteral("CENROLL"), {});
}

void CourseDetailViewModel::refuseEnrolment(const ServiceError &error)
{
    Console::print(lcCourse, QStringLiteral("Enrolment refused: ") + error.serverMessage());
    // An earlier try that failed on the way left the detail loading: the course comes back.
    if (m_viewState.kind() == ViewStateCase::loading)
        setViewState(DetailState::success(*m_courseDetail));
    setEnrolmentRefusal(error.serverMessage().isEmpty() ? localized(QStringLiteral("enrolmentRefused"))
                                                        : error.serverMessage());
    setIsAlertPresented(true);
}

void CourseDetailViewModel::setUnenrolmentFailure(const QString &text)
{
    assignAndNotify(this, m_unenrolmentFailure, text, &CourseDetailViewModel::unenrolmentFailureChanged);
}

void CourseDetailViewModel::unenrollFromCourse(qint64 id)
{
    unenrol(id, CourseKind::selfPaced);
}

void CourseDetailViewModel::unenrollFromILTCourse(qint64 id)
{
    unenrol(id, CourseKind::instructorLed);
}

void CourseDetailViewModel::unenrol(qint64 id, CourseKind kind)
{
    if (m_isLoadingEnroll)
        return;
    if (!canNameCourse(id)) {
        Console::print(lcCourse,
                       QStringLiteral("Un-enrolment not sent: no course has the id ") + QString::number(id));
        return;
    }
    // A new try: the failure of the last one is no longer news.
    setUnenrolmentFailure(QString());
    setIsLoadingEnroll(true);
    QPointer<CourseDetailViewModel> self(this);
    Service::urlResult<std::optional<bool>>(
        API::unEnroll(id), false,
        [self, kind](Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
                forcedSignOut(status);
            if (self)
                self->answerUnenrolment(kind, result, status);
        },
        ReplyKind::acknowledgement);
}

void CourseDetailViewModel::answerUnenrolment(CourseKind kind,
                                              const Result<std::optional<bool>, ServiceError> &result,
                                              std::optional<int> status)
{
    setIsLoadingEnroll(false);
    if (!result.isSuccess()) {
        Console::print(lcCourse, QStringLiteral("Un-enrolment failed (%1)").arg(statusText(status)));
        // Told, not only logged: the learner is still enrolled and can try again.
        const QString said = result.error().serverMessage();
        setUnenrolmentFailure(said.isEmpty() ? result.error().localizedDescription() : said);
        return;
    }
    AppState &appState = AppState::shared();
    if (appState.enrolledCount())
        appState.setEnrolledCount(*appState.enrolledCount() - 1);
    Console::print(lcCourse, QStringLiteral("AppState.shared.enrolledCount ") +
                                 (appState.enrolledCount() ? QString::number(*appState.enrolledCount())
                                                           : QStringLiteral("nil")));
    setIsAlertPresented(true);
    if (kind == CourseKind::instructorLed)
        setShowUnEnrollToast(true);
    setCurrentAlert(CurrentAlert::second);
}
