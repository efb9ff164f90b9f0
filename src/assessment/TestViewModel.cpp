#include "assessment/TestViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "assessment/ContinueTestSubmitQuery.h"
#include "assessment/DBQuestionSetList.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestSubmitQuery.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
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
    Service::urlResult<QString>(API::newTest(testId), false,
                                [self](Result<QString, ServiceError> result, std::optional<int> status) {
                                    if (!self)
                                        return;
                                    if (result.isFailure()) {
                                        self->fail(result.error(), status);
                                        return;
                                    }
                                    // The reply is the id of the attempt the server opened, as text.
                                    bool isNumber = false;
                                    const qint64 attemptId = result.value().trimmed().toLongLong(&isNumber);
                                    if (!isNumber || attemptId <= 0) {
                                        Console::print(QStringLiteral("newTest answered no attempt id"));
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
                                         self->fail(result.error(), status);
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
            self->setLoading(false);
            // The server has the answers: the stored attempt goes first, then the reply is published.
            if (!self->m_database->deleteAllQuestionSets())
                Console::print(QStringLiteral("The submitted test's answers could not be removed"));
            self->m_testResult = result.value();
            emit self->testResultChanged();
            if (isSubmitted)
                emit self->showTestResultPage(true);
            else
                emit self->showSaveForLaterSuccessPage(true);
        });
}

std::optional<QString> TestViewModel::findElapsedTime(const std::optional<QString> &duration,
                                                      std::optional<qint64> timeRemaning)
{
    if (!duration || duration->isEmpty() || !timeRemaning)
        return QStringLiteral("00:00:00");
    // More seconds left than the limit (a clock ahead of the server's) is no time used, never less.
    const qint64 seconds = std::max<qint64>(0, qint64(getSecondsFromString(*duration)) - *timeRemaning);
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

QString TestViewModel::findElapsedTime(const QString &duration, const QVariant &timeRemaning) const
{
    bool isNumber = false;
    const qint64 seconds = timeRemaning.toLongLong(&isNumber);
    return *findElapsedTime(duration.isNull() ? std::nullopt : std::optional<QString>(duration),
                            isNumber && !timeRemaning.isNull() ? std::optional<qint64>(seconds)
                                                               : std::nullopt);
}
