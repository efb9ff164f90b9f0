#include "shell/LastCourseViewModel.h"

#include "api/API.h"
#include "api/AppSettings.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/Auth.h"
#include "course/CourseDetailQuery.h"
#include "course/CourseIdentity.h"
#include "kit/Console.h"
#include "player/CourseDrippingHandler.h"
#include "player/PlayerRoutes.h"
#include "state/AppState.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcLastCourse, "velmora.shell.lastcourse", QtWarningMsg)

LastCourseViewModel::LastCourseViewModel(QObject *parent) : QObject(parent) {}

LastCourseViewModel::~LastCourseViewModel()
{
    if (&ResumeCheck::shared() == this)
        ResumeCheck::setShared(nullptr);
}

void LastCourseViewModel::setShowOverlay(bool show)
{
    if (m_showOverlay == show)
        return;
    m_showOverlay = show;
    emit showOverlayChanged();
    emit pageOfferedChanged();
}

void LastCourseViewModel::setIsCourseCompleted(bool completed)
{
    if (m_isCourseCompleted == completed)
        return;
    m_isCourseCompleted = completed;
    emit isCourseCompletedChanged();
}

void LastCourseViewModel::setShowContainerView(bool show)
{
    if (m_showContainerView == show)
        return;
    m_showContainerView = show;
    emit showContainerViewChanged();
}

void LastCourseViewModel::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void LastCourseViewModel::setViewState(ViewState<LastCourse> state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void LastCourseViewModel::setViewState1(ViewState<CourseDetail> state)
{
    m_viewState1 = std::move(state);
    emit viewState1Changed();
}

bool LastCourseViewModel::pageOffered() const
{
    // An archived course, or a reply that does not say, never shows the page.
    return m_showOverlay && m_lastCourse && m_lastCourse->isArchived == false;
}

QString LastCourseViewModel::courseName() const
{
    return m_lastCourse ? m_lastCourse->name.value_or(QString()) : QString();
}

namespace {

QString storedFirstName()
{
    const std::optional<User> user = Auth::user();
    return user ? user->firstName.trimmed() : QString();
}

} // namespace

QString LastCourseViewModel::welcomeTitle() const
{
    // A lone "!" under "Welcome back," reads as a fault: without a name the greeting is one line.
    return storedFirstName().isEmpty() ? qtTrId("welcomeBackAlone") : qtTrId("welcomeBack");
}

QString LastCourseViewModel::welcomeName() const
{
    const QString name = storedFirstName();
    return name.isEmpty() ? QString() : name + QLatin1Char('!');
}

QString LastCourseViewModel::detailFailureText() const
{
    if (m_nothingToOpen)
        return qtTrId("courseHasNothingToOpen");
    if (m_itemMissing)
        return qtTrId("itemNoLongerInCourse");
    // A course already completed (400) is the opener's notice, not a failure to show here.
    if (m_viewState1.kind() == ViewStateCase::failureWithStatusCode && !m_isCourseCompleted)
        return qtTrId("somethingWentWrong");
    const ServiceError *error = m_viewState1.error();
    if (!error)
        return QString();
    return failureHeading(*error);
}

QString LastCourseViewModel::learningLine() const
{
    return qtTrId("youWereLearning") + QStringLiteral("<b> &quot;") + courseName().toHtmlEscaped() +
           QStringLiteral("&quot;.</b>");
}

void LastCourseViewModel::checkLastCourseVisited(MainViewModel & /*mainViewModel*/)
{
    QPointer<LastCourseViewModel> self(this);
    // A refusal is logged with the token the request went out with (see the update check).
    const QString sentToken = AppSettings::shared().getToken();
    Service::urlResult<LastCourse>(
        API::lastVisitedCourse(), false,
        [self, sentToken](Result<LastCourse, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            if (result.isSuccess()) {
                self->setViewState(ViewState<LastCourse>::success(result.value()));
                self->handleResult(result.value());
                return;
            }
            const ServiceError &error = result.error();
            const FailureOutcome outcome = failureOutcome(error, status);
            // A reply without payload names no last course: nothing changes, the page is not offered.
            if (outcome == FailureOutcome::noData)
                return;
            if (outcome == FailureOutcome::signOut) {
                logUnauthorizedEvent(sentToken, AppSettings::shared().getHost());
                forcedSignOut(401);
                return;
            }
            // Anything else, a reply whose body does not decode included, is the request's failure.
            qCWarning(lcLastCourse) << "the last course was not received:" << status.value_or(0)
                                    << error.localizedDescription();
            self->setViewState(*stateForFailure<LastCourse>(error, status, QString()));
        });
}

void LastCourseViewModel::handleResult(const std::optional<LastCourse> &lastCourse)
{
    if (!lastCourse)
        return;
    m_lastCourse = lastCourse;
    emit lastCourseChanged();
    emit pageOfferedChanged();

    AppState &appState = AppState::shared();
    appState.setEnrolledCount(std::nullopt);
    if (lastCourse->inProgress == 0 && lastCourse->yetToStart == 0)
        appState.setEnrolledCount(0);

    if (!lastCourse->id) {
        appState.setAppLaunched(false);
        return;
    }
    if (!appState.appLaunched())
        return;
    // A push waiting to be routed goes first; the page may still come on a later check.
    if (appState.fromPush())
        return;
    setShowOverlay(true);
    appState.setAppLaunched(false);
}

void LastCourseViewModel::getLastCourseDetail()
{
    const qint64 id = m_lastCourse ? m_lastCourse->id.value_or(0) : 0;
    if (!canNameCourse(id)) {
        qCDebug(lcLastCourse) << "no course to load";
        setViewState1(ViewState<CourseDetail>::failureWithStatusCode(courseNotFoundStatus));
        return;
    }
    setIsLoading(true);
    // A retry clears the failure shown for the last try.
    m_itemMissing = false;
    m_nothingToOpen = false;
    if (m_viewState1.kind() != ViewStateCase::loading)
        setViewState1(ViewState<CourseDetail>::loading());
    CourseDetailQuery query;
    query.primary_id = m_lastCourse->lastVisitedStructurePrimaryId.value_or(0);
    QPointer<LastCourseViewModel> self(this);
    Service::urlResult<CourseDetail>(
        API::getCourseDetail(id, query), false,
        [self](Result<CourseDetail, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setIsLoading(false);
            if (result.isSuccess()) {
                CourseDetail &detail = result.value();
                self->setViewState1(ViewState<CourseDetail>::success(detail));
                const bool dripping = detail.isEnableContentDripping && detail.isEnrolled.value_or(false);
                const std::optional<qint64> first =
                    dripping ? CourseDrippingHandler::findFirstUncompletedSecondary(detail) : std::nullopt;
                // The view state keeps the detail as it came; the rule copies only the items it marks.
                self->handleData(
                    CourseDrippingHandler::updateIsOpenStatus(std::move(detail), first, dripping).detail);
                return;
            }
            const ServiceError &error = result.error();
            const FailureOutcome outcome = failureOutcome(error, status);
            if (outcome == FailureOutcome::signOut) {
                forcedSignOut(401);
                return;
            }
            if (status == 400)
                self->setIsCourseCompleted(true);
            self->setViewState1(*stateForFailure<CourseDetail>(error, status, QString()));
        });
}

void LastCourseViewModel::handleData(const CourseDetail &courseDetail)
{
    m_courseDetail = courseDetail;
    if (!m_lastCourse)
        return;
    const QList<Primary> &units = courseDetail.structurePrimaryList;
    if (!m_lastCourse->lastVisitedStructureSecondaryId) {
        // No item visited yet: the first item of the unit named, or else of the course, rather than
        // the page's "continue" doing nothing.
        const qint64 named = m_lastCourse->lastVisitedStructurePrimaryId.value_or(0);
        const auto hasItems = [](const Primary &unit) {
            return unit.secondary && !unit.secondary->isEmpty();
        };
        int start = -1;
        for (int i = 0; i < units.size() && start < 0; ++i) {
            if (units.at(i).id == named && hasItems(units.at(i)))
                start = i;
        }
        for (int i = 0; i < units.size() && start < 0; ++i) {
            if (hasItems(units.at(i)))
                start = i;
        }
        if (start >= 0) {
            const int i = start;
            const Primary &unit = units.at(i);
            m_primaryIndex = i;
            m_secondaryIndex = 0;
            m_primaryDetail = PrimaryDetail{courseDetail.isCourseCompleted, unit.id, unit.name,
                                            unit.isAvailable, *unit.secondary};
            emit positionChanged();
            setShowContainerView(true);
            return;
        }
        qCDebug(lcLastCourse) << "the course has no item to continue at";
        m_nothingToOpen = true;
        emit viewState1Changed();
        return;
    }
    const qint64 wanted = *m_lastCourse->lastVisitedStructureSecondaryId;
    bool found = false;
    // Every unit counts for the position, also one without items; the last match wins.
    for (int i = 0; i < units.size(); ++i) {
        const Primary &unit = units.at(i);
        if (!unit.secondary || unit.secondary->isEmpty())
            continue;
        for (int j = 0; j < unit.secondary->size(); ++j) {
            if (unit.secondary->at(j).structureSecondaryId != wanted)
                continue;
            m_primaryIndex = i;
            m_secondaryIndex = j;
            // The unit where the item is, and the course's own completion.
            m_primaryDetail = PrimaryDetail{courseDetail.isCourseCompleted, unit.id, unit.name,
                                            unit.isAvailable, *unit.secondary};
            found = true;
        }
    }
    if (!found) {
        // Said where the open was asked for, rather than nothing happening.
        qCDebug(lcLastCourse) << "the item visited last is not in the course";
        m_itemMissing = true;
        emit viewState1Changed();
        return;
    }
    emit positionChanged();
    setShowContainerView(true);
}

void LastCourseViewModel::openCourse(qint64 courseId, qint64 primaryId, qint64 secondaryId)
{
    LastCourse target = m_lastCourse.value_or(LastCourse{});
    target.id = courseId;
    target.lastVisitedStructurePrimaryId = primaryId;
    target.lastVisitedStructureSecondaryId = secondaryId;
    m_lastCourse = target;
    emit lastCourseChanged();
    emit pageOfferedChanged();
    getLastCourseDetail();
}

PlayerRoutes::PlayerStart LastCourseViewModel::playerStart() const
{
    PlayerRoutes::PlayerStart start;
    start.primaryDetail = m_primaryDetail;
    start.courseDetail = m_courseDetail;
    start.secondaryIndex = m_secondaryIndex;
    start.primaryIndex = m_primaryIndex;
    start.isDetailActive = true;
    start.latestUnitIndex = -1;
    start.showOverlay = m_showOverlay;
    start.isActiveFromFeed = true;
    return start;
}

QVariantMap LastCourseViewModel::playerArguments() const
{
    return PlayerRoutes::openContainer(playerStart()).arguments;
}

void LastCourseViewModel::playerClosed()
{
    setShowContainerView(false);
    setShowOverlay(false);
}

void LastCourseViewModel::showLastCourse(const LastCourse &lastCourse)
{
    m_lastCourse = lastCourse;
    emit lastCourseChanged();
    emit pageOfferedChanged();
}
