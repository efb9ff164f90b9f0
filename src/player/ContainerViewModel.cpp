#include "player/ContainerViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/CaseIterable.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "player/CourseDrippingHandler.h"
#include "player/SecondaryQuery.h"
#include "player/TestStarter.h"
#include "player/TestUnlock.h"
#include "player/TimeTrackerManager.h"
#include "shell/ScreenKinds.h"
#include "ui/Notify.h"
#include "ui/NumberHelpers.h"
#include "ui/ViewState.h"

#include <QMetaObject>

namespace {

// What the visit report sends back for a reply without payload: a completion that the test pages read
// as "the guided test was returned to".
CourseCompletion guidedReturnMarker()
{
    return CourseCompletion{1,     true,
                            true,  QStringLiteral("GuidedReturnData"),
                            false, QList<CertificateData>(5, CertificateData::certificateSample()),
                            0};
}

QString kindText(SecondaryType type)
{
    switch (type) {
    case SecondaryType::content:
        return QStringLiteral("content");
    case SecondaryType::test:
        return QStringLiteral("test");
    case SecondaryType::section:
        return QStringLiteral("section");
    case SecondaryType::assignment:
        return QStringLiteral("assignment");
    }
    return QString();
}

} // namespace

ContainerViewModel::ContainerViewModel(std::optional<PrimaryDetail> primaryDetail, CourseDetail coursDetail,
                                       qint64 secondaryIndex, qint64 primaryIndex, bool isDetailActive,
                                       bool isUnitCompleted, int latestUnitIndex,
                                       std::optional<int> leastOpenPrimaryIndex,
                                       std::optional<qint64> leastOpenPrimaryId,
                                       std::optional<int> leastOpenSecondaryIndex, QObject *parent)
    : QObject(parent), courseDetail(std::move(coursDetail)), m_courseCompletion(CourseCompletion::sample()),
      m_isDetailActive(isDetailActive), m_isUnitCompleted(isUnitCompleted), m_latestUnitIndex(latestUnitIndex)
{
    // Others' sends of showFeedBackScreen show or hide the player's feedback intro; its own do not.
    connect(this, &ContainerViewModel::showFeedBackScreen, this, [this](bool value) {
        if (m_ownFeedBackSend || m_isFeedBackScreenShown == value)
            return;
        m_isFeedBackScreenShown = value;
        emit isFeedBackScreenShownChanged();
    });

    if (CourseDrippingHandler::isDrippingApplied(courseDetail)) {
        const std::optional<qint64> first =
            CourseDrippingHandler::findFirstUncompletedSecondary(courseDetail);
        courseDetail = CourseDrippingHandler::updateIsOpenStatus(std::move(courseDetail), first, true).detail;
    }
    if (leastOpenPrimaryIndex && leastOpenPrimaryId && leastOpenSecondaryIndex)
        m_leastOpen = LeastOpen{*leastOpenPrimaryIndex, *leastOpenPrimaryId, *leastOpenSecondaryIndex};
    else
        m_leastOpen = dripPosition();

    for (const Primary &primary : std::as_const(courseDetail.structurePrimaryList))
        m_datasource.append(Unit{primary, std::nullopt});
    if (primaryDetail) {
        // The given unit goes where its id says, else at the given index.
        int at = -1;
        for (int i = 0; i < unitCount(); ++i)
            if (m_datasource.at(i).first.id == primaryDetail->structurePrimaryId)
                at = i;
        if (at < 0 && primaryIndex >= 0 && primaryIndex < unitCount())
            at = int(primaryIndex);
        if (at >= 0) {
            CourseDrippingHandler::retainIsOpenStates(*primaryDetail, courseDetail,
                                                      m_datasource.at(at).first.id);
            m_datasource[at].second = std::move(*primaryDetail);
        }
    }
    if (primaryIndex >= 0 && primaryIndex < unitCount()) {
        if (m_datasource.at(int(primaryIndex)).second && !needsUnit(int(primaryIndex), int(secondaryIndex)))
            select(int(primaryIndex), int(secondaryIndex), How::opened);
        else
            sendPrimary(int(primaryIndex), int(secondaryIndex), How::opened);
    }
}

ContainerViewModel::~ContainerViewModel()
{
    untrack();
}

TimeTrackerManager *ContainerViewModel::timeTrackerManager() const
{
    return m_usesSharedTracker ? &TimeTrackerManager::shared() : m_tracker.data();
}

void ContainerViewModel::setTimeTrackerManager(TimeTrackerManager *tracker)
{
    if (!m_usesSharedTracker && m_tracker == tracker)
        return;
    untrack();
    m_usesSharedTracker = false;
    m_tracker = tracker;
    emit timeTrackerManagerChanged();
}

int ContainerViewModel::offsetFor(int pageType) const
{
    return offsetMultiplier(PageType(pageType), m_selectedPage);
}

// Reading the current item.

QVariant ContainerViewModel::secondaryValue() const
{
    return m_secondary ? QVariant::fromValue(*m_secondary) : QVariant();
}

QString ContainerViewModel::secondaryName() const
{
    if (!m_secondary)
        return QString();
    switch (m_secondary->type) {
    case SecondaryType::content:
        return m_secondary->content ? m_secondary->content->name : QString();
    case SecondaryType::test:
        return m_secondary->test ? m_secondary->test->name.value_or(QString()) : QString();
    case SecondaryType::section:
        return m_secondary->section ? m_secondary->section->name : QString();
    case SecondaryType::assignment:
        return m_secondary->assignment ? m_secondary->assignment->name.value_or(QString()) : QString();
    }
    return QString();
}

QString ContainerViewModel::secondaryType() const
{
    return m_secondary ? kindText(m_secondary->type) : QString();
}

bool ContainerViewModel::isSecondaryLocked() const
{
    // Only an item the rule closed is locked; one without a flag of its kind is not.
    return m_secondary && CourseDrippingHandler::isOpen(*m_secondary) == std::optional<bool>(false);
}

bool ContainerViewModel::isSecondaryCompleted() const
{
    return m_secondary && CourseDrippingHandler::isSecondaryCompleted(*m_secondary);
}

double ContainerViewModel::primaryIdNumber() const
{
    return m_mainIndex >= 0 && m_mainIndex < m_datasource.size()
               ? double(m_datasource.at(m_mainIndex).first.id)
               : 0;
}

int ContainerViewModel::pageKind() const
{
    if (!m_secondary)
        return -1;
    switch (m_secondary->type) {
    case SecondaryType::content:
        return int(ScreenKind::contents);
    case SecondaryType::test:
        return int(ScreenKind::testIntro);
    case SecondaryType::section:
        return int(ScreenKind::session);
    case SecondaryType::assignment:
        return int(ScreenKind::test);
    }
    return -1;
}

PageType ContainerViewModel::pageType(SecondaryType type)
{
    switch (type) {
    case SecondaryType::content:
        return PageType::content;
    case SecondaryType::test:
        return PageType::assessment;
    case SecondaryType::assignment:
        return PageType::assignment;
    case SecondaryType::section:
        return PageType::session;
    }
    return PageType::content;
}

bool ContainerViewModel::canGoPrevious() const
{
    return m_secondary && stepBack().has_value();
}

bool ContainerViewModel::canGoNext() const
{
    return m_secondary && stepForward().has_value();
}

bool ContainerViewModel::canMoveOn() const
{
    if (!m_secondary)
        return false;
    const bool completes =
        m_secondary->type == SecondaryType::content && !isSecondaryLocked() && !isSecondaryCompleted();
    return completes || canGoNext() || isCourseCompleted();
}

bool ContainerViewModel::isCourseCompleted() const
{
    return m_courseCompletionReceived && m_courseCompletion &&
           m_courseCompletion->isCompleted.value_or(false);
}

// Test items.

std::optional<AttemptedTest> ContainerViewModel::openAttempt(const Test &test)
{
    for (const AttemptedTest &attempt : test.attempts)
        if (!attempt.isSubmitted)
            return attempt;
    return std::nullopt;
}

TestControlKind::Kind ContainerViewModel::testControl(const Secondary &secondary)
{
    return testControl(secondary, CourseDrippingHandler::isOpen(secondary) != std::optional<bool>(false));
}

TestControlKind::Kind ContainerViewModel::testControl(const Secondary &secondary, bool isUnlocked)
{
    if (secondary.type != SecondaryType::test || !secondary.test || !secondary.test->testId || !isUnlocked)
        return TestControlKind::none;
    const Test &test = *secondary.test;
    if (test.attempts.isEmpty())
        return TestControlKind::start;
    if (openAttempt(test))
        return TestControlKind::continueAttempt;
    if (!test.attemptRemaining || *test.attemptRemaining > 0)
        return TestControlKind::retake;
    return TestControlKind::none;
}

qint64 ContainerViewModel::timeRemaning(const Test &test)
{
    const std::optional<AttemptedTest> attempt = openAttempt(test);
    return test.timerValue(attempt && attempt->timeSpent ? getSecondsFromString(*attempt->timeSpent) : 0);
}

TestControlKind::Kind ContainerViewModel::testControl() const
{
    if (!m_secondary)
        return TestControlKind::none;
    // The bottom row agrees with the intro above it: a test the intro shows locked cannot be started.
    const bool unlocked =
        TestUnlock::isUnlocked(TestUnlock::validSecondary(m_secondary, courseDetail), m_isFromILT);
    return testControl(*m_secondary, unlocked);
}

void ContainerViewModel::setIsFromILT(bool value)
{
    if (m_isFromILT == value)
        return;
    m_isFromILT = value;
    emit secondaryChanged();
}

QString ContainerViewModel::testControlKey() const
{
    switch (testControl()) {
    case TestControlKind::none:
        return QString();
    case TestControlKind::start:
        return QStringLiteral("startTest");
    case TestControlKind::continueAttempt:
        return QStringLiteral("continueTest");
    case TestControlKind::retake:
        return QStringLiteral("retakeTest");
    }
    return QString();
}

qint64 ContainerViewModel::timeRemaning() const
{
    return m_secondary && m_secondary->test ? timeRemaning(*m_secondary->test) : 0;
}

void ContainerViewModel::startTest(QObject *testEngine)
{
    TestStarter *testVM = qobject_cast<TestStarter *>(testEngine);
    if (!testVM || !m_secondary || testVM->isLoading())
        return;
    const Secondary &item = *m_secondary;
    switch (testControl()) {
    case TestControlKind::none:
        return;
    case TestControlKind::start:
    case TestControlKind::retake:
        testVM->startNewTest(*item.test->testId);
        return;
    case TestControlKind::continueAttempt:
        testVM->continueTest(openAttempt(*item.test)->id);
        return;
    }
}

// Positions.

int ContainerViewModel::itemCount(int mainIndex) const
{
    if (mainIndex < 0 || mainIndex >= unitCount() || !m_datasource.at(mainIndex).second)
        return -1;
    return int(m_datasource.at(mainIndex).second->secondaries.size());
}

Secondary *ContainerViewModel::itemAt(int mainIndex, int index)
{
    if (index < 0 || index >= itemCount(mainIndex))
        return nullptr;
    return &m_datasource[mainIndex].second->secondaries[index];
}

std::optional<ContainerViewModel::Position> ContainerViewModel::positionOf(qint64 secondaryId) const
{
    for (int u = 0; u < unitCount(); ++u) {
        if (!m_datasource.at(u).second)
            continue;
        const QList<Secondary> &items = m_datasource.at(u).second->secondaries;
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).structureSecondaryId == secondaryId)
                return Position{u, i};
    }
    return std::nullopt;
}

std::optional<ContainerViewModel::Position> ContainerViewModel::stepForward() const
{
    const int main = int(m_mainIndex);
    if (m_index + 1 < itemCount(main))
        return Position{main, int(m_index) + 1};
    if (main + 1 < unitCount())
        return Position{main + 1, 0};
    return std::nullopt;
}

std::optional<ContainerViewModel::Position> ContainerViewModel::stepBack() const
{
    const int main = int(m_mainIndex);
    if (m_index > 0)
        return Position{main, int(m_index) - 1};
    if (main > 0)
        return Position{main - 1, -1};
    return std::nullopt;
}

std::optional<ContainerViewModel::Position> ContainerViewModel::resolve(int mainIndex, int index) const
{
    const int count = itemCount(mainIndex);
    if (count <= 0)
        return std::nullopt;
    // -1 stands for the unit's last item (previous() from a unit's first).
    const int at = index < 0 ? count - 1 : index;
    if (at >= count)
        return std::nullopt;
    return Position{mainIndex, at};
}

std::optional<ContainerViewModel::LeastOpen> ContainerViewModel::dripPosition() const
{
    if (!CourseDrippingHandler::isDrippingApplied(courseDetail))
        return std::nullopt;
    const std::optional<qint64> first = CourseDrippingHandler::findFirstUncompletedSecondary(courseDetail);
    if (!first)
        return std::nullopt;
    const QList<Primary> &units = courseDetail.structurePrimaryList;
    for (int u = 0; u < units.size(); ++u) {
        const QList<Secondary> items = units.at(u).secondary.value_or(QList<Secondary>());
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).structureSecondaryId == *first)
                return LeastOpen{u, units.at(u).id, i};
    }
    return std::nullopt;
}

// Moving.

void ContainerViewModel::next()
{
    if (isBusy() || !m_secondary)
        return;
    // An open content item is done when the learner moves on from it.
    if (m_secondary->type == SecondaryType::content && !isSecondaryLocked() && !isSecondaryCompleted()) {
        m_advanceAfterCompletion = true;
        markCourseCompletion(m_secondary->structureSecondaryId, false);
        return;
    }
    advance();
}

void ContainerViewModel::advance()
{
    const std::optional<Position> to = stepForward();
    if (!to) {
        if (isCourseCompleted())
            emit showCompletionScreenRequested();
        return;
    }
    goTo(to->mainIndex, to->index, How::next);
}

void ContainerViewModel::previous()
{
    if (isBusy() || !m_secondary)
        return;
    const std::optional<Position> to = stepBack();
    if (!to)
        return;
    goTo(to->mainIndex, to->index, How::previous);
}

void ContainerViewModel::resetIndex()
{
    if (m_completionInFlight)
        return;
    goTo(int(m_mainIndex), 0, How::jumped);
}

void ContainerViewModel::jumpToUnit(int primaryIndex)
{
    if (m_completionInFlight || primaryIndex < 0 || primaryIndex >= unitCount())
        return;
    goTo(primaryIndex, 0, How::jumped);
}

void ContainerViewModel::jumpToOpenItem()
{
    if (m_completionInFlight || !m_leastOpen)
        return;
    // The unit is found by id; its index is the fallback.
    int unit = m_leastOpen->primaryIndex;
    for (int u = 0; u < unitCount(); ++u)
        if (m_leastOpen->primaryId != 0 && m_datasource.at(u).first.id == m_leastOpen->primaryId)
            unit = u;
    if (unit < 0 || unit >= unitCount())
        return;
    goTo(unit, m_leastOpen->secondaryIndex, How::jumped);
}

bool ContainerViewModel::needsUnit(int mainIndex, int index) const
{
    const std::optional<Position> at = resolve(mainIndex, index);
    const qint64 unitId = m_datasource.at(mainIndex).first.id;
    // A course or unit without an id cannot be loaded: its copy is all there is.
    if (!at || courseDetail.id <= 0 || unitId <= 0 || m_loadedUnits.contains(unitId))
        return false;
    const Secondary &item = m_datasource.at(at->mainIndex).second->secondaries.at(at->index);
    return item.type == SecondaryType::content && (!item.content || item.content->materials.isEmpty());
}

void ContainerViewModel::goTo(int mainIndex, int index, How how)
{
    // A held copy that lacks the item's materials is loaded whole first, else the page is blank.
    if (m_datasource.at(mainIndex).second && !needsUnit(mainIndex, index)) {
        if (how == How::jumped && m_unitInFlight) {
            // A jump overrides the unit being loaded: its reply will be dropped.
            ++m_unitGeneration;
            setUnitInFlight(false);
            setLoading(false);
        }
        select(mainIndex, index, how);
        return;
    }
    if (m_unitInFlight && how != How::jumped)
        return;
    sendPrimary(mainIndex, index, how);
}

void ContainerViewModel::fetchNextPrimary(int primaryIndex, int secondaryIndex)
{
    if (m_unitInFlight || primaryIndex < 0 || primaryIndex >= unitCount())
        return;
    sendPrimary(primaryIndex, secondaryIndex, How::jumped);
}

void ContainerViewModel::retryUnit()
{
    const std::optional<FailedLoad> failed = m_failedLoad;
    if (!failed || m_unitInFlight || failed->primaryIndex >= unitCount())
        return;
    sendPrimary(failed->primaryIndex, failed->secondaryIndex, failed->how);
}

void ContainerViewModel::setUnitLoadFailure(QString text)
{
    if (m_unitLoadFailure == text)
        return;
    m_unitLoadFailure = std::move(text);
    emit unitLoadFailureChanged();
}

void ContainerViewModel::sendPrimary(int primaryIndex, int secondaryIndex, How how)
{
    const qint64 unitId = m_datasource.at(primaryIndex).first.id;
    if (courseDetail.id <= 0 || unitId <= 0) {
        Console::print(lcPlayer, QStringLiteral("Unit not requested: the course or unit has no id"));
        return;
    }
    const int generation = ++m_unitGeneration;
    setUnitInFlight(true);
    setLoading(true);
    QPointer<ContainerViewModel> self(this);
    Service::urlResult<PrimaryDetail>(
        API::getCoursePrimary(courseDetail.id, unitId), true,
        [self, generation, unitId, primaryIndex, secondaryIndex,
         how](Result<PrimaryDetail, ServiceError> result, std::optional<int> status) {
            const bool signOut =
                !result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut;
            if (signOut)
                forcedSignOut(status);
            if (!self)
                return;
            if (generation != self->m_unitGeneration) {
                Console::print(lcPlayer, QStringLiteral("Unit reply dropped: the player moved on meanwhile"));
                return;
            }
            self->setUnitInFlight(false);
            self->setLoading(false);
            if (!result.isSuccess()) {
                if (!signOut) {
                    self->m_failedLoad = FailedLoad{primaryIndex, secondaryIndex, how};
                    self->setUnitLoadFailure(failureHeading(result.error()));
                    emit self->passTheError(result.error().localizedDescription());
                }
                return;
            }
            self->m_failedLoad.reset();
            self->setUnitLoadFailure(QString());
            // The unit is found again by id: the list may have been rebuilt meanwhile.
            int at = -1;
            for (int u = 0; u < self->unitCount(); ++u)
                if (self->m_datasource.at(u).first.id == unitId)
                    at = u;
            if (at < 0)
                return;
            PrimaryDetail unit = result.value();
            self->m_loadedUnits.insert(unitId);
            CourseDrippingHandler::retainIsOpenStates(unit, self->courseDetail, unitId);
            self->m_datasource[at].second = std::move(unit);
            self->select(at, secondaryIndex, how);
        });
}

void ContainerViewModel::select(int mainIndex, int index, How how)
{
    const std::optional<Position> at = resolve(mainIndex, index);
    if (!at)
        return;
    Secondary *item = itemAt(at->mainIndex, at->index);
    const bool sameItem = m_secondary && m_secondary->structureSecondaryId == item->structureSecondaryId &&
                          m_mainIndex == at->mainIndex && m_index == at->index;
    if (m_mainIndex != at->mainIndex) {
        m_mainIndex = at->mainIndex;
        emit mainIndexChanged();
    }
    if (m_index != at->index) {
        m_index = at->index;
        emit indexChanged();
    }
    const bool isLast = at->index == itemCount(at->mainIndex) - 1;
    setEndOfUnit(isLast);
    if (isLast)
        setLastUnit(at->mainIndex == unitCount() - 1);
    if (how == How::previous || how == How::jumped)
        setLastUnit(false);
    if (m_latestUnitIndex != at->mainIndex) {
        m_latestUnitIndex = at->mainIndex;
        emit latestUnitIndexChanged();
    }
    m_secondary = *item;
    m_selectedPage = pageType(item->type);
    emit secondaryChanged();
    if (sameItem)
        return;
    if (how == How::next || how == How::previous)
        emit becameCurrentByMove();
    if (how == How::opened) {
        // The opener connects to the player after building it: the first report waits for that.
        QMetaObject::invokeMethod(this, &ContainerViewModel::reportCurrent, Qt::QueuedConnection);
        return;
    }
    reportCurrent();
}

void ContainerViewModel::untrack()
{
    if (!m_trackedItem)
        return;
    m_trackedItem.reset();
    if (TimeTrackerManager *tracker = timeTrackerManager())
        tracker->stopTracking();
}

void ContainerViewModel::reportCurrent()
{
    // The item left stops counting before the new one starts.
    untrack();
    // A course without an id (a placeholder detail) reports nothing.
    if (!m_secondary || isSecondaryLocked() || courseDetail.id <= 0)
        return;
    const qint64 id = m_secondary->structureSecondaryId;
    if (TimeTrackerManager *tracker = timeTrackerManager(); tracker && id > 0) {
        m_trackedItem = id;
        tracker->startTracking(courseDetail.id, id);
    }
    markCourseVisit(id, isSecondaryCompleted());
}

// Reports.

void ContainerViewModel::markCourseVisit(qint64 id, bool isCompleted)
{
    if (id <= 0) {
        Console::print(lcPlayer, QStringLiteral("Visit not reported: no item"));
        return;
    }
    QPointer<ContainerViewModel> self(this);
    Service::urlResult<CourseCompletion>(
        API::markCourseVisit(SecondaryQuery{id, isCompleted, false}), true,
        [self](Result<CourseCompletion, ServiceError> result, std::optional<int> status) {
            if (result.isSuccess()) {
                if (self)
                    emit self->CourseVisitReturnCall(result.value());
                return;
            }
            const ServiceError &error = result.error();
            if (failureOutcome(error, status) == FailureOutcome::signOut) {
                forcedSignOut(status);
                return;
            }
            if (!self)
                return;
            // Only the client's own "no data" (a 2xx without payload) stands for the returned guided
            // test. A real 402 from the server, and a 2xx whose body does not decode, are failures.
            if (isNoDataFound(error, status)) {
                emit self->CourseVisitReturnCall(guidedReturnMarker());
                return;
            }
            emit self->passTheError(error.localizedDescription());
        });
}

void ContainerViewModel::markCourseCompletion(qint64 id, bool isCompletionConfirmed)
{
    if (m_completionInFlight)
        return;
    if (id <= 0) {
        m_advanceAfterCompletion = false;
        Console::print(lcPlayer, QStringLiteral("Completion not reported: no item"));
        return;
    }
    setCompletionInFlight(true);
    QPointer<ContainerViewModel> self(this);
    Service::urlResult<CourseCompletion>(
        API::markCourseCompletion(id, SecondaryQuery{id, true, isCompletionConfirmed}), true,
        [self, id, isCompletionConfirmed](Result<CourseCompletion, ServiceError> result,
                                          std::optional<int> status) {
            const bool signOut =
                !result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut;
            if (signOut)
                forcedSignOut(status);
            if (!self)
                return;
            self->setCompletionInFlight(false);
            if (!result.isSuccess()) {
                self->m_advanceAfterCompletion = false;
                if (!signOut)
                    emit self->passTheError(result.error().localizedDescription());
                return;
            }
            const CourseCompletion &completion = result.value();
            if (completion.isCompletionConfirmationRequired.value_or(false) && !isCompletionConfirmed) {
                self->m_pendingConfirmation = id;
                emit self->completionConfirmationRequested(id);
                return;
            }
            self->applyCompletion(id, completion);
        });
}

void ContainerViewModel::confirmCompletion(bool confirmed)
{
    const std::optional<qint64> id = std::exchange(m_pendingConfirmation, std::nullopt);
    if (!id)
        return;
    if (!confirmed) {
        m_advanceAfterCompletion = false;
        return;
    }
    markCourseCompletion(*id, true);
}

void ContainerViewModel::applyCompletion(qint64 id, const CourseCompletion &completion)
{
    const bool advanceAfter = std::exchange(m_advanceAfterCompletion, false);
    setCourseCompletion(completion);
    bool toggled = false;
    // The unit lists of the player and the course detail both take the completion.
    for (Unit &unit : m_datasource) {
        if (!unit.second)
            continue;
        for (Secondary &item : unit.second->secondaries)
            if (item.structureSecondaryId == id && !CourseDrippingHandler::isSecondaryCompleted(item))
                toggled = CourseDrippingHandler::setCompleted(item, true) || toggled;
    }
    if (CourseDrippingHandler::updateSecondaryCompletion(id, std::nullopt, true, courseDetail)) {
        if (CourseDrippingHandler::isDrippingApplied(courseDetail))
            m_leastOpen = LeastOpen{CourseDrippingHandler::leastOpenPrimaryIndex,
                                    CourseDrippingHandler::leastOpenPrimaryId,
                                    CourseDrippingHandler::leastOpenSecondaryIndex};
    }
    syncLoadedUnits();
    setIsUnitCompleted(completion.isUnitCompleted.value_or(false));
    if (toggled) {
        Notify::post(NotifyName::refreshCourseDetail);
        Notify::post(NotifyName::refreshCourses);
    }
    if (isCourseCompleted()) {
        emit showCompletionScreenRequested();
        return;
    }
    if (advanceAfter && m_secondary && m_secondary->structureSecondaryId == id)
        advance();
}

void ContainerViewModel::syncLoadedUnits()
{
    for (Unit &unit : m_datasource)
        if (unit.second)
            CourseDrippingHandler::retainIsOpenStates(*unit.second, courseDetail, unit.first.id);
    if (!m_secondary)
        return;
    // The current item is read again from its unit, by id.
    if (const std::optional<Position> at = positionOf(m_secondary->structureSecondaryId)) {
        m_secondary = *itemAt(at->mainIndex, at->index);
        emit secondaryChanged();
    }
}

void ContainerViewModel::questionScreenClosed()
{
    if (m_secondary && m_secondary->test && m_secondary->test->testId)
        refreshMyAttempts();
}

void ContainerViewModel::refreshMyAttempts()
{
    setLoading(true);
    if (!m_secondary || !m_secondary->test || !m_secondary->test->testId) {
        Console::print(lcPlayer, QStringLiteral("Attempts not requested: the current item has no test id"));
        setLoading(false);
        return;
    }
    const qint64 itemId = m_secondary->structureSecondaryId;
    const qint64 testId = *m_secondary->test->testId;
    const int generation = ++m_attemptsGeneration;
    QPointer<ContainerViewModel> self(this);
    Service::urlResult<Test>(
        API::myAttempts(testId), true,
        [self, generation, itemId, testId](Result<Test, ServiceError> result, std::optional<int> status) {
            const bool signOut =
                !result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut;
            if (signOut)
                forcedSignOut(status);
            if (!self || generation != self->m_attemptsGeneration)
                return;
            self->setLoading(false);
            if (!result.isSuccess())
                return;
            if (!self->m_secondary || self->m_secondary->structureSecondaryId != itemId) {
                Console::print(lcPlayer, QStringLiteral("Attempts reply dropped: another item is current"));
                return;
            }
            const Test &reply = result.value();
            bool toggled = false;
            const auto apply = [&](Secondary &item) {
                if (item.structureSecondaryId != itemId || !item.test)
                    return;
                item.test->attempts = reply.attempts;
                if (reply.remainingAttempts) {
                    toggled = toggled ||
                              item.test->isCompleted.value_or(false) != reply.isCompleted.value_or(false);
                    item.test->isCompleted = reply.isCompleted;
                    item.test->attemptRemaining = reply.remainingAttempts;
                }
            };
            for (Unit &unit : self->m_datasource)
                if (unit.second)
                    for (Secondary &item : unit.second->secondaries)
                        apply(item);
            for (Primary &unit : self->courseDetail.structurePrimaryList)
                if (unit.secondary)
                    for (Secondary &item : *unit.secondary)
                        apply(item);
            if (reply.remainingAttempts) {
                // The course detail is refreshed: the drip rule follows the test's completion.
                CourseDrippingHandler::updateSecondaryCompletion(
                    std::nullopt, testId, reply.isCompleted.value_or(false), self->courseDetail);
                if (CourseDrippingHandler::isDrippingApplied(self->courseDetail))
                    self->m_leastOpen = self->dripPosition();
            }
            self->syncLoadedUnits();
            if (toggled) {
                Notify::post(NotifyName::refreshCourseDetail);
                Notify::post(NotifyName::refreshCourses);
            }
            if (self->m_secondary)
                emit self->attemptStatusChanged(*self->m_secondary);
        });
}

// Flags and the way out.

void ContainerViewModel::sendShowFeedBackScreen(bool value)
{
    m_ownFeedBackSend = true;
    emit showFeedBackScreen(value);
    m_ownFeedBackSend = false;
}

void ContainerViewModel::requestFeedBackScreen(bool value)
{
    emit showFeedBackScreen(value);
}

void ContainerViewModel::setIsUnitCompleted(bool value)
{
    if (m_isUnitCompleted == value)
        return;
    m_isUnitCompleted = value;
    emit isUnitCompletedChanged();
}

void ContainerViewModel::close()
{
    ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).setWrappedValue(true);
    untrack();
    emit closeRequested();
}

void ContainerViewModel::setCurrentItem(const Secondary &item)
{
    m_secondary = item;
    emit secondaryChanged();
}

bool ContainerViewModel::replaceLoadedItem(qint64 mainIndex, qint64 index, const Secondary &item)
{
    if (mainIndex < 0 || mainIndex >= m_datasource.size())
        return false;
    std::optional<PrimaryDetail> &detail = m_datasource[mainIndex].second;
    if (!detail || index < 0 || index >= detail->secondaries.size())
        return false;
    detail->secondaries[index] = item;
    return true;
}

void ContainerViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void ContainerViewModel::setCompletionInFlight(bool inFlight)
{
    if (m_completionInFlight == inFlight)
        return;
    m_completionInFlight = inFlight;
    emit isBusyChanged();
}

void ContainerViewModel::setUnitInFlight(bool inFlight)
{
    if (m_unitInFlight == inFlight)
        return;
    m_unitInFlight = inFlight;
    emit isBusyChanged();
}

void ContainerViewModel::setLastUnit(bool value)
{
    if (m_isLastUnit == value)
        return;
    m_isLastUnit = value;
    emit isLastUnitChanged();
}

void ContainerViewModel::setEndOfUnit(bool value)
{
    if (m_isEndOfUnit == value)
        return;
    m_isEndOfUnit = value;
    emit isEndOfUnitChanged();
}

void ContainerViewModel::setCourseCompletion(std::optional<CourseCompletion> completion)
{
    m_courseCompletion = std::move(completion);
    m_courseCompletionReceived = m_courseCompletion.has_value();
    emit courseCompletionChanged();
}
