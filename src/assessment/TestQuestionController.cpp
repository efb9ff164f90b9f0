#include "assessment/TestQuestionController.h"

#include "assessment/DatabaseHandler.h"
#include "assessment/TestViewModel.h"
#include "player/ContainerViewModel.h"
#include "ui/Alerts.h"

#include <cmath>

// The options.

int TestOptionList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_options.size());
}

QVariant TestOptionList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_options.size())
        return {};
    const DBOption &option = m_options.at(index.row());
    switch (role) {
    case optionIdRole:
        return double(option.id);
    case textRole:
        return option.text;
    case isSelectedRole:
        return option.isSelected;
    case answerStateRole:
        return int(m_states.at(index.row()));
    }
    return {};
}

QHash<int, QByteArray> TestOptionList::roleNames() const
{
    return {{optionIdRole, "optionId"},
            {textRole, "text"},
            {isSelectedRole, "isSelected"},
            {answerStateRole, "answerState"}};
}

TestOptionList::AnswerState TestOptionList::answerState(const DBQuestion &question, const DBOption &option,
                                                        bool guided)
{
    if (!guided || !question.selectedOptionId())
        return option.isSelected ? Selected : Plain;
    // A guided attempt carries which option is right; an option without that flag is never shown as
    // the right one.
    if (option.isCorrect.value_or(false))
        return Correct;
    return option.isSelected ? Wrong : Plain;
}

void TestOptionList::setQuestion(const std::optional<DBQuestion> &question, bool guided)
{
    QList<DBOption> options = question ? question->options : QList<DBOption>();
    QList<AnswerState> states;
    for (const DBOption &option : options)
        states.append(answerState(*question, option, guided));
    if (options.size() == m_options.size()) {
        // The same question read again: only the changed rows are announced, so the view keeps its
        // delegates (a tap must not rebuild the list under the finger).
        bool sameIds = true;
        for (qsizetype i = 0; i < options.size() && sameIds; ++i)
            sameIds = options.at(i).id == m_options.at(i).id;
        if (sameIds) {
            for (qsizetype i = 0; i < options.size(); ++i) {
                const bool differs = !(options.at(i) == m_options.at(i)) || states.at(i) != m_states.at(i);
                m_options[i] = options.at(i);
                m_states[i] = states.at(i);
                if (differs)
                    emit dataChanged(index(int(i)), index(int(i)));
            }
            return;
        }
    }
    beginResetModel();
    m_options = options;
    m_states = states;
    endResetModel();
}

// The controller.

TestQuestionController::TestQuestionController(QObject *parent)
    : QObject(parent), m_options(new TestOptionList(this))
{
}

TestViewModel *TestQuestionController::testVM() const
{
    return m_testVM;
}

ContainerViewModel *TestQuestionController::cvm() const
{
    return m_cvm;
}

void TestQuestionController::setTestVM(TestViewModel *testVM)
{
    if (m_testVM == testVM)
        return;
    m_testVM = testVM;
    disconnect(m_changedConnection);
    m_database = testVM ? testVM->database() : nullptr;
    if (m_database)
        m_changedConnection =
            connect(m_database, &DatabaseHandler::changed, this, &TestQuestionController::storeChanged);
    emit testVMChanged();
    reload();
}

void TestQuestionController::setCvm(ContainerViewModel *cvm)
{
    if (m_cvm == cvm)
        return;
    m_cvm = cvm;
    emit cvmChanged();
    showCurrent();
}

void TestQuestionController::setCurrentQuestionNum(double number)
{
    if (m_currentQuestionNum == number)
        return;
    m_currentQuestionNum = number;
    emit currentQuestionNumChanged();
    showCurrent();
}

const DBQuestion *TestQuestionController::current() const
{
    if (!std::isfinite(m_currentQuestionNum))
        return nullptr;
    const qint64 position = qint64(m_currentQuestionNum) - 1;
    if (position < 0 || position >= m_questions.size())
        return nullptr;
    return &m_questions.at(position);
}

QString TestQuestionController::questionText() const
{
    const DBQuestion *question = current();
    return question ? question->text : QString();
}

QString TestQuestionController::hint() const
{
    const DBQuestion *question = current();
    return question ? question->hint.value_or(QString()) : QString();
}

bool TestQuestionController::isAnswered() const
{
    const DBQuestion *question = current();
    return question && question->selectedOptionId().has_value();
}

bool TestQuestionController::isAnsweredCorrectly() const
{
    const DBQuestion *question = current();
    if (!question)
        return false;
    for (const DBOption &option : question->options)
        if (option.isSelected)
            return option.isCorrect.value_or(false);
    return false;
}

bool TestQuestionController::isGuided() const
{
    if (!m_cvm || !m_cvm->secondary() || !m_cvm->secondary()->test)
        return false;
    return m_cvm->secondary()->test->testType == TestType::guided;
}

std::optional<double> TestQuestionController::progressFor(double number, int count)
{
    if (count <= 0)
        return std::nullopt;
    return number / count;
}

void TestQuestionController::reload()
{
    m_questions.clear();
    m_setRow.reset();
    if (m_database) {
        if (const std::optional<DBQuestionSet> set = m_database->firstQuestionSet()) {
            m_setRow = set->row;
            m_questions = m_database->questions(set->row);
        }
    }
    showCurrent();
}

void TestQuestionController::storeChanged(const AnswerStoreChange &change)
{
    if (change.kind != AnswerStoreChange::Kind::answer) {
        reload();
        return;
    }
    if (!m_setRow || change.setRow != *m_setRow)
        return;
    const DBQuestion *shown = current();
    for (DBQuestion &question : m_questions) {
        if (!change.applyTo(question))
            continue;
        if (&question == shown)
            showCurrent();
        return;
    }
}

void TestQuestionController::showCurrent()
{
    const DBQuestion *question = current();
    m_options->setQuestion(question ? std::optional<DBQuestion>(*question) : std::nullopt, isGuided());
    emit questionsChanged();
}

bool TestQuestionController::selectOption(double optionId)
{
    const DBQuestion *question = current();
    if (!m_database || !m_setRow || !question)
        return false;
    const qint64 questionId = question->id;
    bool isCorrect = false;
    bool known = false;
    for (const DBOption &option : question->options) {
        if (option.id == qint64(optionId)) {
            known = true;
            isCorrect = option.isCorrect.value_or(false);
        }
    }
    if (!known || !m_database->selectOption(*m_setRow, questionId, qint64(optionId)))
        return false;
    if (isGuided())
        emit guidedAnswered(isCorrect, isCorrect ? qtTrId("testCorrectAnswer") : qtTrId("testWrongAnswer"));
    return true;
}

int TestQuestionController::toastFor(bool isCorrect) const
{
    return int(isCorrect ? ActiveToastOnTestInterface::showCorrect : ActiveToastOnTestInterface::showWrong);
}

void TestQuestionController::moveTo(double number)
{
    const std::optional<double> progress = progressFor(number, questionCount());
    if (!progress)
        return;
    emit moved(number, *progress);
}

void TestQuestionController::previous()
{
    if (canGoPrevious())
        moveTo(std::floor(m_currentQuestionNum) - 1);
}

void TestQuestionController::next()
{
    if (!hasQuestion())
        return;
    if (!isLastQuestion()) {
        moveTo(std::floor(m_currentQuestionNum) + 1);
        return;
    }
    if (!isGuided()) {
        emit summaryRequested();
        return;
    }
    // A guided test ends with the visit report; the screen closes on the player's reply.
    if (m_cvm && m_cvm->hasSecondary())
        m_cvm->markCourseVisit(m_cvm->secondaryId(), true);
}
