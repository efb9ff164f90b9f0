#pragma once

#include "api/ServiceError.h"
#include "assessment/DBRecords.h"
#include "assessment/TestInfo.h"
#include "assessment/TestSubmitResponse.h"
#include "course/TestRecords.h"
#include "player/TestStarter.h"
#include "ui/Alerts.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class DatabaseHandler;
class DBQuestionSetList;

// The test engine of one course player: starts or continues an attempt, keeps it in the answer store
// and submits it, finally or saved for later. Each player makes one and hands that same instance to
// its test pages, which observe it.
//
// One call at a time: while a start, continue or submission is in flight, another does nothing, and
// `isLoading` is set for exactly that time. A failure of any of them keeps the stored answers and
// `testResult`, and ends in `passTheError` with the failure's text in the learner's language (a start
// or continue the server refuses says so from the catalogue: no attempts left for a 422, otherwise
// that the test cannot be opened); only a 401 that survived the token refresh signs the learner out.
class TestViewModel : public QObject, public TestStarter {
    Q_OBJECT
    Q_INTERFACES(TestStarter)
    QML_ELEMENT

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasTestInfo READ hasTestInfo NOTIFY testInfoChanged)
    Q_PROPERTY(bool hasTestResult READ hasTestResult NOTIFY testResultChanged)
    Q_PROPERTY(AlertSelectors::ActiveAlertOnTestInterface activeAlert READ activeAlert WRITE setActiveAlert
                   NOTIFY activeAlertChanged)
    Q_PROPERTY(DatabaseHandler *database READ database CONSTANT)
    // The live list of stored attempts; its first row is the one a submission reads.
    Q_PROPERTY(DBQuestionSetList *questionSets READ questionSets CONSTANT)

public:
    explicit TestViewModel(QObject *parent = nullptr);
    // On an answer store of the caller's; the default is DatabaseHandler::shared().
    explicit TestViewModel(DatabaseHandler &database, QObject *parent = nullptr);
    ~TestViewModel() override;

    bool isLoading() const override { return m_isLoading; }
    // The attempt last started or continued; absent until one is.
    const std::optional<TestInfo> &testInfo() const { return m_testInfo; }
    bool hasTestInfo() const { return m_testInfo.has_value(); }
    // The reply of the last successful submission; absent until one succeeds.
    const std::optional<TestSubmitResponse> &testResult() const { return m_testResult; }
    bool hasTestResult() const { return m_testResult.has_value(); }
    ActiveAlertOnTestInterface activeAlert() const { return m_activeAlert; }
    void setActiveAlert(ActiveAlertOnTestInterface alert);
    DatabaseHandler *database() const { return m_database; }
    DBQuestionSetList *questionSets() const { return m_questionSets; }

    // Opens a new attempt of the test (route `newTest`, which answers the attempt's id) and loads it
    // as continueTest() does. Nothing is sent without a test id.
    Q_INVOKABLE void startNewTest(qint64 testId) override;
    // Loads an attempt (route `continueTest`), replaces the stored attempt with it in one transaction
    // and then sends `navigate`. Answers already stored for the same attempt are kept: they are newer
    // than the server's. Nothing is sent without an attempt id.
    Q_INVOKABLE void continueTest(qint64 attemptId) override;
    // Posts the first stored attempt's answers and time spent: with `saveForLater` to the route
    // `submitTestSaveForLater` for `id` with `attemptId` (absent for a new attempt), otherwise to
    // `submitTest` for the stored attempt's own test id. On success the stored attempts go, then
    // `testResult` takes the reply, then `showTestResultPage` (when `isSubmitted`) or
    // `showSaveForLaterSuccessPage` sends true.
    void submitTest(qint64 id, bool isSubmitted, bool saveForLater, std::optional<qint64> attemptId);
    // For screens: an invalid or null `attemptId` is absent.
    Q_INVOKABLE void submitTest(qint64 id, bool isSubmitted, bool saveForLater, const QVariant &attemptId);

    // A submission's reply has come: the stored attempts go, then `testResult` takes the reply, then
    // `showTestResultPage` (when `isSubmitted`) or `showSaveForLaterSuccessPage` sends true. The
    // submission's success path; tests and tour steps call it in place of the server.
    void receiveSubmitReply(const TestSubmitResponse &reply, bool isSubmitted);

    // How a submission of the stored attempt started.
    enum class SubmitStart {
        sent,
        // One is in flight already: nothing more goes out.
        alreadyInFlight,
        // Nothing is stored: nothing is written or sent.
        noStoredAttempt
    };
    // The one way the test pages submit or save the stored attempt (the summary's Submit and Save for
    // later, the timer at time-up): writes the time spent to the first stored attempt, then posts it
    // for the first attempt of `test` not yet submitted (the save-for-later route with that attempt's
    // id) or, without one, for the stored test itself. `isSubmitted` is false only for Save for later.
    SubmitStart submitStoredAttempt(const std::optional<Test> &test, qint64 timeRemaning, bool isSubmitted);
    // For screens: `secondary` is the item (a Secondary) whose test is taken; true when it was sent.
    Q_INVOKABLE bool submitStoredAttempt(const QVariant &secondary, double timeRemaning, bool isSubmitted);
    // A checkpoint of the question screen's timer (`timerValue`: seconds left of a timed test, seconds
    // spent of any other): the time spent and the timer value go to the first stored attempt when it
    // is one of `test`. False when nothing was written.
    bool storeTime(const std::optional<Test> &test, qint64 timerValue);
    // The timer value a question screen starts from: the player's, worked out from the server's record
    // of the open attempt, unless the stored attempt of the same test holds more time spent, as it
    // does after a crash or a close since the last save (a timed test takes the fewer seconds left).
    static qint64 resumedTimerValue(const std::optional<Test> &test, qint64 serverValue,
                                    const std::optional<DBQuestionSet> &stored);

    // The time spent as stored with the answers: a timed test's duration less the seconds left, or the
    // seconds counted for any other test, as "%02i:%02i:%02i".
    static QString elapsedTimeToStore(const std::optional<Test> &test, qint64 timeRemaning);
    // Seconds as "%02i:%02i:%02i", hours uncapped.
    static QString timeText(qint64 seconds);

    // The time used of a limit: the duration ("h:m:s") less the seconds left, as "%02i:%02i:%02i";
    // "00:00:00" without a duration or seconds. Never negative.
    static std::optional<QString> findElapsedTime(const std::optional<QString> &duration,
                                                  std::optional<qint64> timeRemaning);
    Q_INVOKABLE QString findElapsedTime(const QString &duration, const QVariant &timeRemaning) const;

signals:
    // True once a started or continued attempt has been stored; the player pushes the questions on it.
    void navigate(bool value);
    void isLoadingChanged();
    void testInfoChanged();
    void testResultChanged();
    void showTestResultPage(bool value);
    void showSaveForLaterSuccessPage(bool value);
    void passTheError(const QString &message);
    void activeAlertChanged();

private:
    bool begin();
    void setLoading(bool loading);
    void fail(const ServiceError &error, std::optional<int> status);
    // A start or continue that failed: its failure in the learner's language.
    void failToOpen(const ServiceError &error, std::optional<int> status);
    void failWith(const QString &message);
    void load(qint64 attemptId);

    DatabaseHandler *m_database = nullptr;
    DBQuestionSetList *m_questionSets = nullptr;
    bool m_isLoading = false;
    std::optional<TestInfo> m_testInfo;
    std::optional<TestSubmitResponse> m_testResult;
    ActiveAlertOnTestInterface m_activeAlert = ActiveAlertOnTestInterface::showAlertOnSaveAndContinue;
};
