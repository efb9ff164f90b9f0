#include "assessment/TestSummaryModel.h"

#include "assessment/DatabaseHandler.h"
#include "assessment/TestQuestionController.h"
#include "assessment/TestViewModel.h"

TestSummaryModel::TestSummaryModel(QObject *parent) : QAbstractListModel(parent) {}

int TestSummaryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TestSummaryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_answered.size())
        return {};
    switch (role) {
    case numberRole:
        return index.row() + 1;
    case isAnsweredRole:
        return m_answered.at(index.row());
    case questionIdRole:
        return double(m_questionIds.at(index.row()));
    }
    return {};
}

QHash<int, QByteArray> TestSummaryModel::roleNames() const
{
    return {{numberRole, "number"}, {isAnsweredRole, "isAnswered"}, {questionIdRole, "questionId"}};
}

TestViewModel *TestSummaryModel::testVM() const
{
    return m_testVM;
}

void TestSummaryModel::setTestVM(TestViewModel *testVM)
{
    if (m_testVM == testVM)
        return;
    m_testVM = testVM;
    disconnect(m_changedConnection);
    m_database = testVM ? testVM->database() : nullptr;
    if (m_database)
        m_changedConnection =
            connect(m_database, &DatabaseHandler::changed, this, &TestSummaryModel::storeChanged);
    emit testVMChanged();
    reload();
}

int TestSummaryModel::answeredCount() const
{
    return int(std::count(m_answered.cbegin(), m_answered.cend(), true));
}

double TestSummaryModel::progressFor(double number) const
{
    return TestQuestionController::progressFor(number, count()).value_or(-1);
}

void TestSummaryModel::storeChanged(const AnswerStoreChange &change)
{
    if (change.kind != AnswerStoreChange::Kind::answer) {
        reload();
        return;
    }
    if (!m_setRow || change.setRow != *m_setRow)
        return;
    const qsizetype row = m_questionIds.indexOf(change.questionId);
    const bool answered = change.selectedOptionId.has_value();
    if (row < 0 || m_answered.at(row) == answered)
        return;
    m_answered[row] = answered;
    emit dataChanged(index(int(row)), index(int(row)), {isAnsweredRole});
    emit answeredCountChanged();
}

void TestSummaryModel::reload()
{
    QList<qint64> ids;
    QList<bool> answered;
    m_setRow.reset();
    if (m_database) {
        if (const std::optional<DBQuestionSet> set = m_database->firstQuestionSet()) {
            m_setRow = set->row;
            for (const DBQuestion &question : m_database->questions(set->row)) {
                ids.append(question.id);
                answered.append(question.selectedOptionId().has_value());
            }
        }
    }
    const int answeredBefore = answeredCount();
    if (ids == m_questionIds) {
        // The same questions: only cells whose answer changed are announced.
        for (qsizetype i = 0; i < answered.size(); ++i) {
            if (answered.at(i) != m_answered.at(i)) {
                m_answered[i] = answered.at(i);
                emit dataChanged(index(int(i)), index(int(i)), {isAnsweredRole});
            }
        }
    } else {
        const int countBefore = count();
        beginResetModel();
        m_questionIds = ids;
        m_answered = answered;
        endResetModel();
        if (countBefore != count())
            emit countChanged();
    }
    if (answeredBefore != answeredCount())
        emit answeredCountChanged();
}
