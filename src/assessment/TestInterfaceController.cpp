#include "assessment/TestInterfaceController.h"

#include "assessment/DatabaseHandler.h"
#include "assessment/TestViewModel.h"
#include "base/Clock.h"
#include "feedback/FeedbackState.h"
#include "player/ContainerViewModel.h"
#include "player/CourseDrippingHandler.h"

namespace {

// The player's marker for a reported visit that completed no course.
const QString guidedReturnData = QStringLiteral("GuidedReturnData");

template <typename T> bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

TestInterfaceController::TestInterfaceController(QObject *parent) : QObject(parent)
{
    connect(this, &TestInterfaceController::showTestResultsViewChanged, this,
            &TestInterfaceController::overlaysChanged);
    connect(this, &TestInterfaceController::showCourseCompletionChanged, this,
            &TestInterfaceController::overlaysChanged);
    connect(this, &TestInterfaceController::showFeedbackChanged, this,
            &TestInterfaceController::overlaysChanged);
    connect(this, &TestInterfaceController::showTestResultsViewChanged, this,
            &TestInterfaceController::progressShownChanged);
    connect(this, &TestInterfaceController::showCourseCompletionChanged, this,
            &TestInterfaceController::progressShownChanged);
    connect(this, &TestInterfaceController::progressValueCountChanged, this,
            &TestInterfaceController::progressShownChanged);
    connect(this, &TestInterfaceController::secondaryChanged, this,
            &TestInterfaceController::overlaysChanged);
}

TestInterfaceController::~TestInterfaceController() = default;

// The objects it observes.

void TestInterfaceController::setTestVM(TestViewModel *testVM)
{
    if (m_testVM == testVM)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_testConnections))
        disconnect(connection);
    m_testConnections.clear();
    m_testVM = testVM;
    if (testVM) {
        m_testConnections = {
            connect(testVM, &TestViewModel::showTestResultPage, this,
                    &TestInterfaceController::onTestResultPage),
            connect(testVM, &TestViewModel::showSaveForLaterSuccessPage, this,
                    &TestInterfaceController::onSaveForLaterSuccessPage),
            connect(testVM, &TestViewModel::passTheError, this, &TestInterfaceController::onError)};
    }
    emit testVMChanged();
}

void TestInterfaceController::setCvm(ContainerViewModel *cvm)
{
    if (m_cvm == cvm)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_playerConnections))
        disconnect(connection);
    m_playerConnections.clear();
    m_cvm = cvm;
    if (cvm) {
        m_playerConnections = {
            connect(cvm, &ContainerViewModel::passTheError, this, &TestInterfaceController::onError),
            connect(cvm, &ContainerViewModel::CourseVisitReturnCall, this,
                    &TestInterfaceController::onCourseVisitReturn),
            connect(cvm, &ContainerViewModel::showFeedBackScreen, this,
                    &TestInterfaceController::onShowFeedBackScreen)};
        // The screen holds the item it was opened for; the player's current one unless given.
        if (!m_secondaryGiven && cvm->secondary()) {
            m_secondary = cvm->secondary();
            emit secondaryChanged();
        }
    }
    emit cvmChanged();
}

void TestInterfaceController::setFeedBackViewModel(FeedbackState *feedback)
{
    if (m_feedback == feedback)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_feedbackConnections))
        disconnect(connection);
    m_feedbackConnections.clear();
    m_feedback = feedback;
    if (feedback) {
        m_feedbackConnections = {connect(feedback, &FeedbackState::successToastChanged, this,
                                         &TestInterfaceController::onFeedBackSuccessToastChanged),
                                 connect(feedback, &FeedbackState::shareCancelled, this,
                                         &TestInterfaceController::onShareCancelled)};
    }
    emit feedBackViewModelChanged();
}

void TestInterfaceController::setClock(Clock *clock)
{
    m_clock = clock;
}

// The item and its test.

void TestInterfaceController::setSecondary(const std::optional<Secondary> &secondary)
{
    m_secondaryGiven = true;
    if (assign(m_secondary, secondary))
        emit secondaryChanged();
}

QVariant TestInterfaceController::secondaryValue() const
{
    return m_secondary ? QVariant::fromValue(*m_secondary) : QVariant();
}

void TestInterfaceController::setSecondaryValue(const QVariant &value)
{
    if (value.canConvert<Secondary>() && value.isValid() && !value.isNull())
        setSecondary(value.value<Secondary>());
    else
        setSecondary(std::nullopt);
}

std::optional<Test> TestInterfaceController::test() const
{
    return m_secondary ? m_secondary->test : std::nullopt;
}

std::optional<qint64> TestInterfaceController::testId() const
{
    const std::optional<Test> current = test();
    return current ? current->testId : std::nullopt;
}

bool TestInterfaceController::isGuided() const
{
    const std::optional<Test> current = test();
    return current && current->testType == TestType::guided;
}

bool TestInterfaceController::isGraded() const
{
    const std::optional<Test> current = test();
    return current && current->testType == TestType::graded;
}

bool TestInterfaceController::isTimedGraded() const
{
    return isGraded() && test()->isTimed.value_or(false);
}

// The screen's fields.

void TestInterfaceController::setShowAlert(bool value)
{
    if (assign(m_showAlert, value))
        emit showAlertChanged();
}

void TestInterfaceController::setActiveAlert(ActiveAlertOnTestInterface value)
{
    if (assign(m_activeAlert, value))
        emit activeAlertChanged();
}

void TestInterfaceController::setShowToast(bool value)
{
    if (assign(m_showToast, value))
        emit showToastChanged();
}

void TestInterfaceController::setActiveToast(ActiveToastOnTestInterface value)
{
    if (assign(m_activeToast, value))
        emit activeToastChanged();
}

void TestInterfaceController::setToastMessage(const QString &value)
{
    if (assign(m_toastMessage, value))
        emit toastMessageChanged();
}

QString TestInterfaceController::toastKind() const
{
    switch (m_activeToast) {
    case ActiveToastOnTestInterface::showWrong:
        return QStringLiteral("wrong");
    case ActiveToastOnTestInterface::showCorrect:
        return QStringLiteral("correct");
    case ActiveToastOnTestInterface::showNetworkError:
        break;
    }
    return QStringLiteral("network");
}

void TestInterfaceController::setCurrentQuestionNum(double value)
{
    if (assign(m_currentQuestionNum, value))
        emit currentQuestionNumChanged();
}

void TestInterfaceController::setProgressValueCount(double value)
{
    if (assign(m_progressValueCount, value))
        emit progressValueCountChanged();
}

double TestInterfaceController::progressShown() const
{
    return m_showTestResultsView || m_showCourseCompletion ? 1.0 : m_progressValueCount;
}

void TestInterfaceController::setShowQuestionsView(bool value)
{
    if (assign(m_showQuestionsView, value))
        emit showQuestionsViewChanged();
}

void TestInterfaceController::setShowAssessmentSummaryView(bool value)
{
    if (assign(m_showAssessmentSummaryView, value))
        emit showAssessmentSummaryViewChanged();
}

void TestInterfaceController::setShowTestResultsView(bool value)
{
    if (assign(m_showTestResultsView, value))
        emit showTestResultsViewChanged();
}

void TestInterfaceController::setShowCourseCompletion(bool value)
{
    if (assign(m_showCourseCompletion, value))
        emit showCourseCompletionChanged();
}

void TestInterfaceController::setShowFeedback(bool value)
{
    if (assign(m_showFeedback, value))
        emit showFeedbackChanged();
}

void TestInterfaceController::setUnitResultsView(bool value)
{
    if (assign(m_unitResultsView, value))
        emit unitResultsViewChanged();
}

void TestInterfaceController::setSubmitQuestionSet(bool value)
{
    if (assign(m_submitQuestionSet, value))
        emit submitQuestionSetChanged();
}

void TestInterfaceController::setTimeRemaning(qint64 seconds)
{
    if (assign(m_timeRemaning, seconds))
        emit timeRemaningChanged();
}

QString TestInterfaceController::timerLabelKey() const
{
    return QString::fromLatin1(isTimedGraded() ? QT_TRID_NOOP("timeLeft") : QT_TRID_NOOP("timeSpent"));
}

bool TestInterfaceController::showsTimerRow() const
{
    return !isGuided() && !m_showTestResultsView && !m_showCourseCompletion && !m_showFeedback;
}

bool TestInterfaceController::showsTopBar() const
{
    return !m_showCourseCompletion && !m_showFeedback;
}

bool TestInterfaceController::isTimerActive() const
{
    return m_timer && m_timer->isActive();
}

void TestInterfaceController::setTimerFirstRun(bool value)
{
    if (assign(m_timerFirstRun, value))
        emit timerFirstRunChanged();
}

void TestInterfaceController::setCourseCompletionObject(const CourseCompletion &completion)
{
    if (assign(m_courseCompletionObject, completion))
        emit courseCompletionObjectChanged();
}

QVariant TestInterfaceController::courseCompletionObjectValue() const
{
    return QVariant::fromValue(m_courseCompletionObject);
}

void TestInterfaceController::setCourseCompletionObjectValue(const QVariant &value)
{
    // The player's placeholder stays when the opener gives none.
    if (value.canConvert<CourseCompletion>() && value.isValid() && !value.isNull())
        setCourseCompletionObject(value.value<CourseCompletion>());
}

// Leaving.

void TestInterfaceController::dismiss()
{
    stop();
    emit dismissRequested();
}

void TestInterfaceController::clearNavigate()
{
    stop();
    if (assign(m_navigate, false))
        emit navigateChanged();
    emit navigateCleared();
}

void TestInterfaceController::back()
{
    if (m_showTestResultsView || m_showCourseCompletion)
        clearNavigate();
    else
        dismiss();
}

void TestInterfaceController::completionPresentationEnded()
{
    setShowCourseCompletion(false);
    dismiss();
}

// The outcomes.

void TestInterfaceController::markTestCompleted()
{
    const std::optional<qint64> id = testId();
    if (!id || !m_cvm)
        return;
    CourseDrippingHandler::updateSecondaryCompletion(std::nullopt, *id, true, m_cvm->courseDetail);
}

void TestInterfaceController::onTestResultPage(bool value)
{
    if (!value || isGuided())
        return;
    // Only a reply counts; nothing stands in for one.
    if (!m_testVM || !m_testVM->testResult())
        return;
    const TestSubmitResponse &result = *m_testVM->testResult();
    if (result.isPassed == std::optional<bool>(true))
        markTestCompleted();
    if (result.course && result.course->isCompleted == std::optional<bool>(true)) {
        if (result.certificates && !result.certificates->isEmpty()) {
            const CertificateElement &first = result.certificates->first();
            CourseCompletion completion;
            completion.courseId = result.course->id;
            completion.certificateName = QString::number(first.certificateId.value_or(0));
            completion.isCompletionConfirmationRequired = false;
            completion.certificates = QList<CertificateData>{CertificateData{
                first.certificateId, first.certificateType, first.certificateUrl,
                first.certificateDownloadUrl, first.certificateImageUrl, first.certificateImageDownloadUrl}};
            setCourseCompletionObject(completion);
        } else {
            // The screen's starting record is a sample: the page shows what the reply says.
            CourseCompletion completion;
            completion.courseId = result.course->id;
            completion.isCompleted = true;
            completion.isCompletionConfirmationRequired = false;
            setCourseCompletionObject(completion);
        }
        setShowCourseCompletion(true);
        return;
    }
    setShowTestResultsView(true);
}

void TestInterfaceController::onSaveForLaterSuccessPage(bool value)
{
    if (value)
        dismiss();
}

void TestInterfaceController::onError(const QString &message)
{
    if (message.isEmpty()) {
        setShowToast(false);
        return;
    }
    setActiveToast(ActiveToastOnTestInterface::showNetworkError);
    setToastMessage(message);
    setShowToast(true);
}

void TestInterfaceController::onCourseVisitReturn(const CourseCompletion &completion)
{
    // Also for the marker: the player sends it only for an accepted report without a payload.
    markTestCompleted();
    if (!completion.isCompleted)
        return;
    if (*completion.isCompleted) {
        if (completion.certificateName != guidedReturnData) {
            setCourseCompletionObject(completion);
            setShowCourseCompletion(true);
        } else if (completion.isUnitCompleted == std::optional<bool>(true) && isGuided()) {
            dismiss();
        }
        return;
    }
    if (isGuided())
        dismiss();
}

void TestInterfaceController::onShowFeedBackScreen(bool value)
{
    if (m_leaving || (m_feedback && m_feedback->showSuccessToast()))
        return;
    // The completion page of a course with a form asked the player for its feedback screen: this
    // screen goes, and the player's invitation shows over the player it returns to (this screen,
    // on its way out, shows none of its own: it would take the keyboard from the player's).
    if (value && m_showCourseCompletion) {
        m_leaving = true;
        setShowCourseCompletion(false);
        dismiss();
        return;
    }
    setShowFeedback(value);
}

void TestInterfaceController::onFeedBackSuccessToastChanged()
{
    clearNavigate();
    dismiss();
}

void TestInterfaceController::onShareCancelled()
{
    dismiss();
}

// The timer.

QString TestInterfaceController::formatTime(qint64 seconds)
{
    return TestViewModel::timeText(seconds);
}

QString TestInterfaceController::getElapsedTimeToDB() const
{
    return TestViewModel::elapsedTimeToStore(test(), m_timeRemaning);
}

void TestInterfaceController::appeared()
{
    if (m_testVM && m_testVM->database()) {
        if (const std::optional<DBQuestionSet> first = m_testVM->database()->firstQuestionSet()) {
            // No question count leaves the bar as it is rather than dividing by 0.
            if (first->questionCount > 0)
                setProgressValueCount(1.0 / first->questionCount);
            if (isGraded())
                setTimeRemaning(TestViewModel::resumedTimerValue(test(), m_timeRemaning, first));
        }
    }
    start();
}

void TestInterfaceController::start()
{
    if (!m_timer) {
        m_timer = new RepeatingTimer(1000, this, m_clock);
        connect(m_timer, &RepeatingTimer::timeout, this, &TestInterfaceController::fire);
    }
    if (m_timer->isActive())
        return;
    m_timer->start();
    emit timerActiveChanged();
}

void TestInterfaceController::stop()
{
    if (!m_timer || !m_timer->isActive())
        return;
    m_timer->stop();
    // What was counted since the last checkpoint is kept for the next open of the attempt.
    if (m_secondsSinceCheckpoint > 0)
        checkpoint();
    emit timerActiveChanged();
}

void TestInterfaceController::checkpoint()
{
    m_secondsSinceCheckpoint = 0;
    // A submitted attempt has left the store already; nothing is written then.
    if (m_testVM && isGraded())
        m_testVM->storeTime(test(), m_timeRemaning);
}

void TestInterfaceController::fire()
{
    if (isGuided()) {
        stop();
        return;
    }
    if (!isGraded())
        return;
    if (isTimedGraded()) {
        if (m_timeRemaning < 1) {
            stop();
            if (!m_timerFirstRun || !m_testVM)
                return;
            // One automatic submission: also when one is already out, which then counts as it.
            if (m_testVM->submitStoredAttempt(test(), m_timeRemaning, true) !=
                TestViewModel::SubmitStart::noStoredAttempt)
                setTimerFirstRun(false);
            return;
        }
        if (m_showTestResultsView || m_showCourseCompletion)
            stop();
        setTimeRemaning(m_timeRemaning - 1);
        if (++m_secondsSinceCheckpoint >= checkpointSeconds)
            checkpoint();
        if (m_timeRemaning <= 60)
            emit fadeRequested();
        else
            emit opacityReset();
        return;
    }
    if (m_showTestResultsView)
        stop();
    setTimeRemaning(m_timeRemaning + 1);
    if (++m_secondsSinceCheckpoint >= checkpointSeconds)
        checkpoint();
}

bool TestInterfaceController::submitAttempt(bool isSubmitted)
{
    return m_testVM && m_testVM->submitStoredAttempt(test(), m_timeRemaning, isSubmitted) ==
                           TestViewModel::SubmitStart::sent;
}
