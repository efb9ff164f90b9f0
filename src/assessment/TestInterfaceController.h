#pragma once

#include "assessment/TestViewModel.h"
#include "course/CourseCompletion.h"
#include "course/Secondary.h"
#include "feedback/FeedbackState.h"
#include "player/ContainerViewModel.h"
#include "player/TimeTrackerManager.h"
#include "ui/Alerts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class Clock;
class RepeatingTimer;

// The question screen's state and rules: it frames the question and summary views over the stored
// attempt, counts the attempt's time, and decides after each outcome of the test engine or the
// player whether to show the result page, present the course completion screen or close.
//
// Each thing the screen observes has one reaction (onTestResultPage, onSaveForLaterSuccessPage,
// onError, onCourseVisitReturn, onShowFeedBackScreen, onFeedBackSuccessToastChanged,
// onShareCancelled, completionPresentationEnded), callable on their own by tests; attaching the
// test engine, the player and the feedback state connects them. The screen never closes itself: it
// asks its owner through `navigateCleared()` (the player's flag is to be cleared) and
// `dismissRequested()`, and the owner pops it.
//
// The timer fires each second on the injectable clock from start() until a rule stops it. A timed
// graded test counts the seconds left down and submits by itself once, when they run out; an untimed
// graded test counts the seconds spent up; a guided test stops at the first firing. A graded test's
// timer goes to the answer store every `checkpointSeconds` it counts and when it stops, as learning
// time does, and the screen starts from the stored value when that has seen more of the attempt than
// the server's record (after a crash, or a close without saving).
class TestInterfaceController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TestViewModel *testVM READ testVM WRITE setTestVM NOTIFY testVMChanged)
    Q_PROPERTY(ContainerViewModel *cvm READ cvm WRITE setCvm NOTIFY cvmChanged)
    Q_PROPERTY(FeedbackState *feedBackViewModel READ feedBackViewModel WRITE setFeedBackViewModel NOTIFY
                   feedBackViewModelChanged)
    // The item whose test is taken (a Secondary); the player's current item unless set.
    Q_PROPERTY(QVariant secondary READ secondaryValue WRITE setSecondaryValue NOTIFY secondaryChanged)
    Q_PROPERTY(bool isGuided READ isGuided NOTIFY secondaryChanged)
    Q_PROPERTY(bool isGraded READ isGraded NOTIFY secondaryChanged)
    Q_PROPERTY(bool isTimedGraded READ isTimedGraded NOTIFY secondaryChanged)

    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(AlertSelectors::ActiveAlertOnTestInterface activeAlert READ activeAlert WRITE setActiveAlert
                   NOTIFY activeAlertChanged)
    Q_PROPERTY(bool showToast READ showToast WRITE setShowToast NOTIFY showToastChanged)
    Q_PROPERTY(AlertSelectors::ActiveToastOnTestInterface activeToast READ activeToast WRITE setActiveToast
                   NOTIFY activeToastChanged)
    Q_PROPERTY(QString toastMessage READ toastMessage WRITE setToastMessage NOTIFY toastMessageChanged)
    // The toast's colour: "wrong", "correct" or "network".
    Q_PROPERTY(QString toastKind READ toastKind NOTIFY activeToastChanged)
    Q_PROPERTY(double currentQuestionNum READ currentQuestionNum WRITE setCurrentQuestionNum NOTIFY
                   currentQuestionNumChanged)
    Q_PROPERTY(double progressValueCount READ progressValueCount WRITE setProgressValueCount NOTIFY
                   progressValueCountChanged)
    // What the progress bar shows: full while the result page or the completion screen is up.
    Q_PROPERTY(double progressShown READ progressShown NOTIFY progressShownChanged)
    Q_PROPERTY(bool showQuestionsView READ showQuestionsView WRITE setShowQuestionsView NOTIFY
                   showQuestionsViewChanged)
    Q_PROPERTY(bool showAssessmentSummaryView READ showAssessmentSummaryView WRITE
                   setShowAssessmentSummaryView NOTIFY showAssessmentSummaryViewChanged)
    Q_PROPERTY(bool showTestResultsView READ showTestResultsView WRITE setShowTestResultsView NOTIFY
                   showTestResultsViewChanged)
    Q_PROPERTY(bool showCourseCompletion READ showCourseCompletion WRITE setShowCourseCompletion NOTIFY
                   showCourseCompletionChanged)
    Q_PROPERTY(bool showFeedback READ showFeedback WRITE setShowFeedback NOTIFY showFeedbackChanged)
    Q_PROPERTY(
        bool UnitResultsView READ unitResultsView WRITE setUnitResultsView NOTIFY unitResultsViewChanged)
    Q_PROPERTY(bool submitQuestionSet READ submitQuestionSet WRITE setSubmitQuestionSet NOTIFY
                   submitQuestionSetChanged)
    // The player's flag that keeps this screen pushed.
    Q_PROPERTY(bool navigate READ navigate NOTIFY navigateChanged)
    // Seconds, as a number for the screens (the QML tools have no 64-bit integer type).
    Q_PROPERTY(
        double timeRemaning READ timeRemaningNumber WRITE setTimeRemaningNumber NOTIFY timeRemaningChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY timeRemaningChanged)
    Q_PROPERTY(QString timerLabelKey READ timerLabelKey NOTIFY secondaryChanged)
    Q_PROPERTY(bool showsTimerRow READ showsTimerRow NOTIFY overlaysChanged)
    // The top bar with its back button and progress bar.
    Q_PROPERTY(bool showsTopBar READ showsTopBar NOTIFY overlaysChanged)
    Q_PROPERTY(bool timerFirstRun READ timerFirstRun NOTIFY timerFirstRunChanged)
    Q_PROPERTY(bool isTimerActive READ isTimerActive NOTIFY timerActiveChanged)
    // The record the course completion screen shows (a CourseCompletion).
    Q_PROPERTY(QVariant courseCompletionObject READ courseCompletionObjectValue WRITE
                   setCourseCompletionObjectValue NOTIFY courseCompletionObjectChanged)

public:
    static constexpr int checkpointSeconds = TimeTrackerManager::defaultCheckpointIntervalMs / 1000;

    explicit TestInterfaceController(QObject *parent = nullptr);
    ~TestInterfaceController() override;

    TestViewModel *testVM() const { return m_testVM; }
    void setTestVM(TestViewModel *testVM);
    ContainerViewModel *cvm() const { return m_cvm; }
    void setCvm(ContainerViewModel *cvm);
    FeedbackState *feedBackViewModel() const { return m_feedback; }
    void setFeedBackViewModel(FeedbackState *feedback);
    // The clock the timer runs on; Clock::shared() unless set. Set it before start().
    void setClock(Clock *clock);

    const std::optional<Secondary> &secondary() const { return m_secondary; }
    void setSecondary(const std::optional<Secondary> &secondary);
    QVariant secondaryValue() const;
    void setSecondaryValue(const QVariant &value);
    bool isGuided() const;
    bool isGraded() const;
    bool isTimedGraded() const;

    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool value);
    ActiveAlertOnTestInterface activeAlert() const { return m_activeAlert; }
    void setActiveAlert(ActiveAlertOnTestInterface value);
    bool showToast() const { return m_showToast; }
    void setShowToast(bool value);
    ActiveToastOnTestInterface activeToast() const { return m_activeToast; }
    void setActiveToast(ActiveToastOnTestInterface value);
    QString toastMessage() const { return m_toastMessage; }
    void setToastMessage(const QString &value);
    QString toastKind() const;
    double currentQuestionNum() const { return m_currentQuestionNum; }
    void setCurrentQuestionNum(double value);
    double progressValueCount() const { return m_progressValueCount; }
    void setProgressValueCount(double value);
    double progressShown() const;
    bool showQuestionsView() const { return m_showQuestionsView; }
    void setShowQuestionsView(bool value);
    bool showAssessmentSummaryView() const { return m_showAssessmentSummaryView; }
    void setShowAssessmentSummaryView(bool value);
    bool showTestResultsView() const { return m_showTestResultsView; }
    void setShowTestResultsView(bool value);
    bool showCourseCompletion() const { return m_showCourseCompletion; }
    void setShowCourseCompletion(bool value);
    bool showFeedback() const { return m_showFeedback; }
    void setShowFeedback(bool value);
    bool unitResultsView() const { return m_unitResultsView; }
    void setUnitResultsView(bool value);
    bool submitQuestionSet() const { return m_submitQuestionSet; }
    void setSubmitQuestionSet(bool value);
    bool navigate() const { return m_navigate; }
    qint64 timeRemaning() const { return m_timeRemaning; }
    void setTimeRemaning(qint64 seconds);
    double timeRemaningNumber() const { return double(m_timeRemaning); }
    void setTimeRemaningNumber(double seconds) { setTimeRemaning(qint64(seconds)); }
    QString timerText() const { return formatTime(m_timeRemaning); }
    QString timerLabelKey() const;
    bool showsTimerRow() const;
    bool showsTopBar() const;
    bool timerFirstRun() const { return m_timerFirstRun; }
    bool isTimerActive() const;
    const CourseCompletion &courseCompletionObject() const { return m_courseCompletionObject; }
    void setCourseCompletionObject(const CourseCompletion &completion);
    QVariant courseCompletionObjectValue() const;
    void setCourseCompletionObjectValue(const QVariant &value);

    // "%02i:%02i:%02i" of a count of seconds, hours uncapped.
    static QString formatTime(qint64 seconds);
    // The time spent as stored with the answers (for a timed test the duration less the seconds left).
    Q_INVOKABLE QString getElapsedTimeToDB() const;

    // The screen appeared: the first question's share of the progress bar, and the timer starts.
    Q_INVOKABLE void appeared();
    // Starts the timer (appeared() does); a stopped timer starts again only here.
    Q_INVOKABLE void start();
    // One firing of the timer (the timer calls it each second).
    Q_INVOKABLE void fire();
    // The left button of the top bar.
    Q_INVOKABLE void back();
    // The course completion screen's presentation ended.
    Q_INVOKABLE void completionPresentationEnded();
    // The summary's Submit and Save for later: the time spent is written, then the attempt goes as at
    // time-up. False when nothing went out.
    Q_INVOKABLE bool submitAttempt(bool isSubmitted);

    // What the screen observes.
    void onTestResultPage(bool value);
    void onSaveForLaterSuccessPage(bool value);
    void onError(const QString &message);
    void onCourseVisitReturn(const CourseCompletion &completion);
    void onShowFeedBackScreen(bool value);
    void onFeedBackSuccessToastChanged();
    void onShareCancelled();

signals:
    void testVMChanged();
    void cvmChanged();
    void feedBackViewModelChanged();
    void secondaryChanged();
    void showAlertChanged();
    void activeAlertChanged();
    void showToastChanged();
    void activeToastChanged();
    void toastMessageChanged();
    void currentQuestionNumChanged();
    void progressValueCountChanged();
    void progressShownChanged();
    void showQuestionsViewChanged();
    void showAssessmentSummaryViewChanged();
    void showTestResultsViewChanged();
    void showCourseCompletionChanged();
    void showFeedbackChanged();
    void unitResultsViewChanged();
    void submitQuestionSetChanged();
    void navigateChanged();
    void timeRemaningChanged();
    void timerFirstRunChanged();
    void timerActiveChanged();
    void courseCompletionObjectChanged();
    // The result page, the completion screen or the feedback invitation came or went.
    void overlaysChanged();

    // The player's flag is to be cleared (which pops the screen).
    void navigateCleared();
    // The screen asks its owner to close it.
    void dismissRequested();
    // The timer value fades out (0.5 s) and back in (1.0 s).
    void fadeRequested();
    // The timer value is shown fully opaque, without animation.
    void opacityReset();

private:
    void stop();
    void checkpoint();
    void dismiss();
    void clearNavigate();
    std::optional<Test> test() const;
    std::optional<qint64> testId() const;
    void markTestCompleted();
    void setTimerFirstRun(bool value);

    QPointer<TestViewModel> m_testVM;
    QPointer<ContainerViewModel> m_cvm;
    QPointer<FeedbackState> m_feedback;
    QPointer<Clock> m_clock;
    RepeatingTimer *m_timer = nullptr;
    QList<QMetaObject::Connection> m_testConnections;
    QList<QMetaObject::Connection> m_playerConnections;
    QList<QMetaObject::Connection> m_feedbackConnections;

    std::optional<Secondary> m_secondary;
    bool m_secondaryGiven = false;
    bool m_showAlert = false;
    ActiveAlertOnTestInterface m_activeAlert = ActiveAlertOnTestInterface::showAlertOnGuidedBack;
    bool m_showToast = false;
    ActiveToastOnTestInterface m_activeToast = ActiveToastOnTestInterface::showWrong;
    QString m_toastMessage;
    double m_currentQuestionNum = 1.0;
    double m_progressValueCount = 0.0;
    bool m_showQuestionsView = true;
    bool m_showCourseCompletion = false;
    bool m_showFeedback = false;
    // Closing after the completion presentation: the player shows the feedback invitation.
    bool m_leaving = false;
    bool m_showAssessmentSummaryView = true;
    bool m_showTestResultsView = false;
    bool m_unitResultsView = false;
    bool m_navigate = true;
    qint64 m_timeRemaning = 0;
    CourseCompletion m_courseCompletionObject = CourseCompletion::sample();
    bool m_submitQuestionSet = false;
    bool m_timerFirstRun = true;
    // Seconds counted since the timer value last went to the store.
    int m_secondsSinceCheckpoint = 0;
};
