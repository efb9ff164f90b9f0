#include "assessment/TestViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "assessment/ContinueTestSubmitQuery.h"
#include "assessment/DBQuestionSetList.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestSubmitQuery.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "course/Secondary.h"
#include "kit/Console.h"
#include "ui/NumberHelpers.h"
#include "ui/ViewState.h"

#include <QPointer>

namespace {

QList<QuestionQuery> answersOf(const QList<DBQuestion> &questions)
{
    QList<QuestionQuery> answers;
    answers.reserve(questions.size());
    for (const DBQuestion &question : questions) {
        QuestionQuery answer{question.id, {}};
        // One entry when the question is answered, an empty list otherwise.
        if (const std::optional<qint64> selected = question.selectedOptionId())
            answer.options.append(OptionQuery{*selected});
        answers.append(answer);
    }
    return answers;
}

} // namespace

TestViewModel::TestViewModel(QObject *parent) : TestViewModel(DatabaseHandler::shared(), parent) {}

TestViewModel::TestViewModel(DatabaseHandler &database, QObject *parent)
    : QObject(parent), m_database(&database), m_questionSets(new DBQuestionSetList(&database, this))
{
}

TestViewModel::~TestViewModel() = default;

void TestViewModel::setActiveAlert(ActiveAlertOnTestInterface alert)
{
    if (m_activeAlert == alert)
        return;
    m_activeAlert = alert;
    emit activeAlertChanged();
}

void TestViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

bool TestViewModel::begin()
{
    // A second start, continue or submission while one is in flight does nothing.
    if (m_isLoading)
        return false;
    setLoading(true);
    return true;
}

void TestViewModel::failWith(const QString &message)
{
    setLoading(false);
    emit passTheError(message);
}

void TestViewModel::fail(const ServiceError &error, std::optional<int> status)
{
    if (failureOutcome(error, status) == FailureOutcome::signOut)
        forcedSignOut(status);
    // "No data", a real 402 and every other failure are shown as they are; the answers stay stored.
    QString message = error.localizedDescription();
    if (message.isEmpty())
        message = localized(QStringLiteral("somethingWentWrong"));
    failWith(message);
}

void TestViewModel::failToOpen(const ServiceError &error, std::optional<int> status)
{
    if (failureOutcome(error, status) == FailureOutcome::signOut)
        forcedSignOut(status);
    // The learner's language, never the transport's or the server's own English: a lost connection
    // says so; a refusal says that this attempt cannot be opened (a test whose attempts are all used,
    // the server's 422, says that); anything else went wrong.
    QString key;
    if (error.kind() == ServiceError::Kind::noInternetConnection)
        key = QStringLiteral("noNetwork");
    else if (status == 422)
        key = QStringLiteral("noAttemptsLeft");
    else if (status && *status >= 400 && *status < 500)
        key = QStringLiteral("testCannotBeOpened");
    else
        key = QStringLiteral("somethingWentWrong");
    failWith(localized(key));
}

void TestViewModel::startNewTest(qint64 testId)
{
    if (m_isLoading)
        return;
    if (testId <= 0) {
        emit passTheError(localized(QStringLiteral("testCannotBeOpened")));
        return;
    }
    begin();
    QPointer<TestViewModel> self(this);
    Service::urlResult<QString>(
        API::newTest(testId), false, [self](Result<QString, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            if (result.isFailure()) {
                self->failToOpen(result.error(), status);
                return;
            }
            // The reply is the id of the attempt the server opened, as text.
            bool isNumber = false;
            const qint64 attemptId = result.value().trimmed().toLongLong(&isNumber);
            if (!isNumber || attemptId <= 0) {
                Console::print(lcAssessment, QStringLiteral("newTest answered no attempt id"));
                self->failWith(localized(QStringLiteral("somethingWentWrong")));
                return;
            }
            self->load(attemptId);
        });
}

void TestViewModel::continueTest(qint64 attemptId)
{
    if (m_isLoading)
        return;
    if (attemptId <= 0) {
        emit passTheError(localized(QStringLiteral("testCannotBeOpened")));
        return;
    }
    begin();
    load(attemptId);
}

void TestViewModel::load(qint64 attemptId)
{
    QPointer<TestViewModel> self(this);
    Service::urlResult<TestInfo>(API::continueTest(attemptId), false,
                                 [self](Result<TestInfo, ServiceError> result, std::optional<int> status) {
                                     if (!self)
                                         return;
                                     if (result.isFailure()) {
                                         self->failToOpen(result.error(), status);
                                         return;
                                     }
                                     const TestInfo &info = result.value();
                                     if (!self->m_database->storeAttempt(info, true)) {
                                         self->failWith(localized(QStringLiteral("testAnswersNotStored")));
                                         return;
                                     }
                                     self->m_testInfo = info;
                                     emit self->testInfoChanged();
                                     self->setLoading(false);
                                     emit self->navigate(true);
                                 });
}

void TestViewModel::submitTest(qint64 id, bool isSubmitted, bool saveForLater, const QVariant &attemptId)
{
    bool isNumber = false;
    const qint64 value = attemptId.toLongLong(&isNumber);
    submitTest(id, isSubmitted, saveForLater,
               isNumber && !attemptId.isNull() ? std::optional<qint64>(value) : std::nullopt);
}

void TestViewModel::submitTest(qint64 id, bool isSubmitted, bool saveForLater,
                               std::optional<qint64> attemptId)
{
    if (!begin())
        return;
    emit showTestResultPage(false);
    const std::optional<DBQuestionSet> stored = m_database->firstQuestionSet();
    // Nothing goes out without a stored attempt, or to a test without an id.
    if (!stored) {
        failWith(localized(QStringLiteral("noStoredTestAttempt")));
        return;
    }
    const qint64 testId = saveForLater ? id : stored->id;
    if (testId <= 0) {
        failWith(localized(QStringLiteral("testCannotBeOpened")));
        return;
    }
    const QList<QuestionQuery> answers = answersOf(m_database->questions(stored->row));
    const API route =
        saveForLater
            ? API::submitTestSaveForLater(
                  testId, ContinueTestSubmitQuery{stored->timeSpent, isSubmitted, attemptId, answers})
            : API::submitTest(testId, TestSubmitQuery{stored->timeSpent, isSubmitted, answers});
    QPointer<TestViewModel> self(this);
    Service::urlResult<TestSubmitResponse>(
        route, false,
        [self, isSubmitted](Result<TestSubmitResponse, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            if (result.isFailure()) {
                self->fail(result.error(), status);
                return;
            }
            self->receiveSubmitReply(result.value(), isSubmitted);
        });
}

void TestViewModel::receiveSubmitReply(const TestSubmitResponse &reply, bool isSubmitted)
{
    setLoading(false);
    // The server has the answers: the stored attempt goes first, then the reply is published.
    if (!m_database->deleteAllQuestionSets())
        Console::print(lcAssessment, QStringLiteral("The submitted test's answers could not be removed"));
    m_testResult = reply;
    emit testResultChanged();
    if (isSubmitted)
        emit showTestResultPage(true);
    else
        emit showSaveForLaterSuccessPage(true);
}

QString TestViewModel::timeText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

QString TestViewModel::elapsedTimeToStore(const std::optional<Test> &test, qint64 timeRemaning)
{
    if (test && test->isTimed.value_or(false))
        return findElapsedTime(test->duration, timeRemaning).value_or(QStringLiteral("00:00:00"));
    return timeText(timeRemaning);
}

TestViewModel::SubmitStart TestViewModel::submitStoredAttempt(const std::optional<Test> &test,
                                                              qint64 timeRemaning, bool isSubmitted)
{
    const std::optional<DBQuestionSet> stored = m_database->firstQuestionSet();
    if (!stored)
        return SubmitStart::noStoredAttempt;
    // The time goes with the answers even when a submission is already out: a failed one leaves the
    // store, and the next try sends the latest time.
    if (!m_database->setTimeSpent(stored->row, elapsedTimeToStore(test, timeRemaning), timeRemaning))
        Console::print(lcAssessment, QStringLiteral("The time spent could not be stored"));
    if (m_isLoading)
        return SubmitStart::alreadyInFlight;
    // The attempt the server left open takes the answers; without one they go to the stored test.
    std::optional<AttemptedTest> open;
    if (test) {
        for (const AttemptedTest &attempt : test->attempts) {
            if (!attempt.isSubmitted) {
                open = attempt;
                break;
            }
        }
    }
    if (open)
        submitTest(open->testId, isSubmitted, true, std::optional<qint64>(open->id));
    else
        submitTest(stored->id, isSubmitted, false, std::nullopt);
    return SubmitStart::sent;
}

bool TestViewModel::storeTime(const std::optional<Test> &test, qint64 timerValue)
{
    const std::optional<DBQuestionSet> stored = m_database->firstQuestionSet();
    if (!stored || (test && test->testId && *test->testId != stored->id))
        return false;
    return m_database->setTimeSpent(stored->row, elapsedTimeToStore(test, timerValue), timerValue);
}

qint64 TestViewModel::resumedTimerValue(const std::optional<Test> &test, qint64 serverValue,
                                        const std::optional<DBQuestionSet> &stored)
{
    if (!stored || !test || !test->testId || *test->testId != stored->id)
        return serverValue;
    const bool timed = test->isTimed.value_or(false);
    // The stored timer value; a store written before it was kept has the time spent as text only.
    std::optional<qint64> storedValue = stored->timerSeconds;
    if (!storedValue && stored->timeSpent) {
        storedValue = test->timerValue(qint64(getSecondsFromString(*stored->timeSpent)));
    }
    if (!storedValue)
        return serverValue;
    // Whichever has seen more of the attempt wins: a countdown never gains time back.
    return timed ? std::max<qint64>(0, std::min(serverValue, *storedValue))
                 : std::max(serverValue, *storedValue);
}

bool TestViewModel::submitStoredAttempt(const QVariant &secondary, double timeRemaning, bool isSubmitted)
{
    std::optional<Test> test;
    if (secondary.canConvert<Secondary>())
        test = secondary.value<Secondary>().test;
    return submitStoredAttempt(test, qint64(timeRemaning), isSubmitted) == SubmitStart::sent;
}

std::optional<QString> TestViewModel::findElapsedTime(const std::optional<QString> &duration,
                                                      std::optional<qint64> timeRemaning)
{
    if (!duration || duration->isEmpty() || !timeRemaning)
        return QStringLiteral("00:00:00");
    // More seconds left than the limit (a clock ahead of the server's) is no time used, never less.
    return timeText(qint64(getSecondsFromString(*duration)) - *timeRemaning);
}

QString TestViewModel::findElapsedTime(const QString &duration, const QVariant &timeRemaning) const
{
    bool isNumber = false;
    const qint64 seconds = timeRemaning.toLongLong(&isNumber);
    return *findElapsedTime(duration.isNull() ? std::nullopt : std::optional<QString>(duration),
                            isNumber && !timeRemaning.isNull() ? std::optional<qint64>(seconds)
                                                               : std::nullopt);
}
