#include "assessment/TestCompletionRules.h"

#include "assessment/TestViewModel.h"
#include "base/LocalizationManager.h"
#include "player/ContainerViewModel.h"

#include <limits>

std::optional<qint64> attemptsRemaining(const std::optional<Secondary> &secondary)
{
    if (!secondary || !secondary->test || !secondary->test->attemptCount)
        return std::nullopt;
    const Test &test = *secondary->test;
    qint64 used = test.attempts.size() + 1;
    // The open attempt just submitted is already among the recorded ones.
    if (test.testType == TestType::graded && !test.attempts.isEmpty() && !test.attempts.last().isSubmitted)
        used = test.attempts.size();
    return *test.attemptCount - used;
}

TestCompletionModel::TestCompletionModel(QObject *parent) : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::retranslate, this,
            &TestCompletionModel::attemptsLineChanged);
    connect(this, &TestCompletionModel::secondaryChanged, this, &TestCompletionModel::attemptsLineChanged);
}

void TestCompletionModel::setTestVM(TestViewModel *testVM)
{
    if (m_testVM == testVM)
        return;
    disconnect(m_resultConnection);
    m_testVM = testVM;
    if (testVM)
        m_resultConnection =
            connect(testVM, &TestViewModel::testResultChanged, this, &TestCompletionModel::resultChanged);
    emit testVMChanged();
    emit resultChanged();
}

void TestCompletionModel::setCvm(ContainerViewModel *cvm)
{
    if (m_cvm == cvm)
        return;
    disconnect(m_lastUnitConnection);
    m_cvm = cvm;
    if (cvm)
        m_lastUnitConnection = connect(cvm, &ContainerViewModel::isLastUnitChanged, this,
                                       &TestCompletionModel::showsNextChanged);
    emit cvmChanged();
    emit showsNextChanged();
}

void TestCompletionModel::setSecondary(const std::optional<Secondary> &secondary)
{
    if (m_secondary == secondary)
        return;
    m_secondary = secondary;
    emit secondaryChanged();
}

QVariant TestCompletionModel::secondaryValue() const
{
    return m_secondary ? QVariant::fromValue(*m_secondary) : QVariant();
}

void TestCompletionModel::setSecondaryValue(const QVariant &value)
{
    if (value.isValid() && !value.isNull() && value.canConvert<Secondary>())
        setSecondary(value.value<Secondary>());
    else
        setSecondary(std::nullopt);
}

namespace {

QString number(std::optional<qint64> value)
{
    return QString::asprintf("%lld", static_cast<long long>(value.value_or(0)));
}

} // namespace

bool TestCompletionModel::isPassed() const
{
    return m_testVM && m_testVM->testResult() &&
           m_testVM->testResult()->isPassed == std::optional<bool>(true);
}

QString TestCompletionModel::verdictKey() const
{
    return QString::fromLatin1(isPassed() ? QT_TRID_NOOP("pass") : QT_TRID_NOOP("fail"));
}

QString TestCompletionModel::scoreText() const
{
    return number(m_testVM && m_testVM->testResult() ? m_testVM->testResult()->totalScore : std::nullopt);
}

QString TestCompletionModel::questionTotalText() const
{
    if (!m_testVM || !m_testVM->testResult())
        return number(0);
    const TestSubmitResponse &result = *m_testVM->testResult();
    return number(result.correctAnswerCount.value_or(0) + result.wrongAnswerCount.value_or(0) +
                  result.unattemptedCount.value_or(0));
}

QString TestCompletionModel::timeSpent() const
{
    return m_testVM && m_testVM->testResult() ? m_testVM->testResult()->timeSpent.value_or(QString())
                                              : QString();
}

QString TestCompletionModel::rightText() const
{
    return number(m_testVM && m_testVM->testResult() ? m_testVM->testResult()->correctAnswerCount
                                                     : std::nullopt);
}

QString TestCompletionModel::wrongText() const
{
    return number(m_testVM && m_testVM->testResult() ? m_testVM->testResult()->wrongAnswerCount
                                                     : std::nullopt);
}

QString TestCompletionModel::unattemptedText() const
{
    return number(m_testVM && m_testVM->testResult() ? m_testVM->testResult()->unattemptedCount
                                                     : std::nullopt);
}

QString TestCompletionModel::attemptsLine() const
{
    const std::optional<qint64> remaining = attemptsRemaining(m_secondary);
    if (!remaining)
        return QString();
    if (*remaining < 1)
        return localized(QStringLiteral("noAttemptsLeft"));
    // One sentence with the count, in the plural form its language gives that count.
    return qtTrId("youHaveMoreAttemptsLeft", int(qMin<qint64>(*remaining, std::numeric_limits<int>::max())));
}

bool TestCompletionModel::showsNext() const
{
    return !m_cvm || !m_cvm->isLastUnit();
}

bool TestCompletionModel::retake()
{
    if (!m_secondary || !m_secondary->test || !m_secondary->test->testId)
        return false;
    emit dismissRequested();
    return true;
}

void TestCompletionModel::next()
{
    if (m_cvm)
        m_cvm->next();
    emit dismissRequested();
}
