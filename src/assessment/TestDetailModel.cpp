#include "assessment/TestDetailModel.h"

#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "player/ContainerViewModel.h"
#include "ui/NumberHelpers.h"

#include <QJsonObject>

namespace {

const QString none = QStringLiteral("--");

// A time limit ("h:m[:s]") as hours and minutes in the learner's language: "01h:05m" in English
// (timeStringToHm), each language with its own marks; empty for a text that is no time limit.
QString availableTime(const QString &duration)
{
    const QString hoursAndMinutes = timeStringToHm(duration);
    const qsizetype colon = hoursAndMinutes.indexOf(QLatin1Char(':'));
    if (colon < 1)
        return hoursAndMinutes;
    //% "%1h:%2m"
    return localized(QStringLiteral("testTimeLimit"))
        .arg(hoursAndMinutes.left(colon - 1), hoursAndMinutes.mid(colon + 1).chopped(1));
}

const Test *testOf(const std::optional<Secondary> &item)
{
    return item && item->test ? &*item->test : nullptr;
}

bool isGraded(const std::optional<Secondary> &item)
{
    const Test *test = testOf(item);
    return test && test->testType == TestType::graded;
}

} // namespace

// The attempt rows.

int TestAttemptList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TestAttemptList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TestAttemptRow &row = m_rows.at(index.row());
    switch (role) {
    case attemptTitleRole:
        return row.attemptTitle;
    case submittedDateRole:
        return row.submittedDate;
    case timeTakenRole:
        return row.timeTaken;
    case scoreRole:
        return row.score;
    case statusRole:
        return int(row.status);
    case statusTextRole:
        switch (row.status) {
        case TestAttemptRow::passed:
            return qtTrId("pass");
        case TestAttemptRow::failed:
            return qtTrId("fail");
        case TestAttemptRow::notSubmitted:
            return none;
        }
    }
    return {};
}

QHash<int, QByteArray> TestAttemptList::roleNames() const
{
    return {{attemptTitleRole, "attemptTitle"},
            {submittedDateRole, "submittedDate"},
            {timeTakenRole, "timeTaken"},
            {scoreRole, "score"},
            {statusRole, "status"},
            {statusTextRole, "statusText"}};
}

TestAttemptRow TestAttemptList::row(qint64 index, const AttemptedTest &attempt)
{
    TestAttemptRow row;
    // One text with the number in it, so each language places it.
    row.attemptTitle = qtTrId("attemptNumber").arg(index + 1);
    row.submittedDate = attempt.submittedDate();
    row.timeTaken = attempt.timeSpent.value_or(none);
    if (attempt.totalScore) {
        // The three counts come with every score; should one be missing it adds nothing.
        const qint64 total = attempt.correctAnswerCount.value_or(0) + attempt.wrongAnswerCount.value_or(0) +
                             attempt.unattemptedCount.value_or(0);
        row.score = *attempt.totalScore + QLatin1Char('/') + QString::asprintf("%lld", qlonglong(total));
    } else {
        row.score = none;
    }
    if (attempt.isSubmitted)
        row.status = attempt.isPassed ? TestAttemptRow::passed : TestAttemptRow::failed;
    return row;
}

void TestAttemptList::setAttempts(const QList<AttemptedTest> &attempts)
{
    QList<TestAttemptRow> rows;
    for (qsizetype i = 0; i < attempts.size(); ++i)
        rows.append(row(i, attempts.at(i)));
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

// The details.

TestDetailModel::TestDetailModel(QObject *parent) : QObject(parent), m_attempts(new TestAttemptList(this)) {}

std::optional<Secondary> TestDetailModel::secondaryFrom(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Secondary>())
        return value.value<Secondary>();
    if (value.metaType() == QMetaType::fromType<std::optional<Secondary>>())
        return value.value<std::optional<Secondary>>();
    QJsonObject object;
    if (value.metaType() == QMetaType::fromType<QJsonObject>())
        object = value.toJsonObject();
    else if (value.canConvert<QVariantMap>())
        object = QJsonObject::fromVariantMap(value.toMap());
    if (object.isEmpty())
        return std::nullopt;
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<Secondary, AnyError> decoded = decoder.decode<Secondary>(JSONValue(object));
    if (decoded.isFailure()) {
        Console::print(lcAssessment, QStringLiteral("The test item handed to the page does not decode: %1")
                                         .arg(decoded.error().description()));
        return std::nullopt;
    }
    return decoded.value();
}

void TestDetailModel::setSecondary(const QVariant &value)
{
    m_given = value;
    m_secondary = secondaryFrom(value);
    emit secondaryChanged();
    refresh();
}

ContainerViewModel *TestDetailModel::cvm() const
{
    return m_cvm;
}

void TestDetailModel::setCvm(ContainerViewModel *cvm)
{
    if (m_cvm == cvm)
        return;
    disconnect(m_currentConnection);
    m_cvm = cvm;
    // A refreshed attempt list shows at once.
    if (cvm)
        m_currentConnection =
            connect(cvm, &ContainerViewModel::secondaryChanged, this, &TestDetailModel::refresh);
    emit cvmChanged();
    refresh();
}

QList<TestDetailModel::Fact> TestDetailModel::facts(const std::optional<Secondary> &given,
                                                    const std::optional<Secondary> &current)
{
    QList<Fact> facts;
    const Test *currentTest = testOf(current);
    const Test *givenTest = testOf(given);
    if (currentTest && currentTest->questionCount)
        facts.append({QString::number(*currentTest->questionCount), QStringLiteral("keyForQuestions"), 0});
    if (isGraded(given)) {
        const qint64 count = currentTest ? currentTest->attemptCount.value_or(0) : 0;
        facts.append({QString::number(count), QStringLiteral("keyForMaxAttempts"), 53});
    }
    if (givenTest && givenTest->isTimed.value_or(false)) {
        const QString value = givenTest->duration ? availableTime(*givenTest->duration) : QStringLiteral("0");
        facts.append({value, QStringLiteral("keyForAvailableTime"), 60});
    }
    return facts;
}

bool TestDetailModel::showsAttempts(const std::optional<Secondary> &given)
{
    return isGraded(given) && !given->test->attempts.isEmpty();
}

QVariantList TestDetailModel::factList() const
{
    QVariantList list;
    for (const Fact &fact : facts(m_secondary, m_cvm ? m_cvm->secondary() : std::nullopt))
        list.append(QVariantMap{{QStringLiteral("value"), fact.value},
                                {QStringLiteral("key"), qtTrId(fact.key.toUtf8().constData())},
                                {QStringLiteral("dividerHeight"), fact.dividerHeight}});
    return list;
}

QString TestDetailModel::descriptionHtml() const
{
    const Test *test = testOf(m_secondary);
    return test ? test->description.value_or(QString()) : QString();
}

void TestDetailModel::refresh()
{
    const Test *current = m_cvm ? testOf(m_cvm->secondary()) : nullptr;
    m_attempts->setAttempts(current ? current->attempts : QList<AttemptedTest>());
    emit changed();
}
