#include "assessment/DBQuestionSetList.h"

#include "assessment/DatabaseHandler.h"

DBQuestionSetList::DBQuestionSetList(DatabaseHandler *handler, QObject *parent)
    : QAbstractListModel(parent), m_handler(handler)
{
    if (handler) {
        connect(handler, &DatabaseHandler::changed, this, &DBQuestionSetList::storeChanged);
        connect(handler, &DatabaseHandler::timeSpentChanged, this, &DBQuestionSetList::refreshTimes);
    }
    reload();
}

int DBQuestionSetList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DBQuestionSetList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_sets.size())
        return {};
    const DBQuestionSet &set = m_sets.at(index.row());
    switch (role) {
    case idRole:
        return set.id;
    case rowRole:
        return set.row;
    case questionCountRole:
        return set.questionCount;
    case timeSpentRole:
        return set.timeSpent ? QVariant(*set.timeSpent) : QVariant();
    case attemptIdRole:
        return set.attemptId ? QVariant(*set.attemptId) : QVariant();
    default:
        return {};
    }
}

QHash<int, QByteArray> DBQuestionSetList::roleNames() const
{
    return {{idRole, "id"},
            {rowRole, "row"},
            {questionCountRole, "questionCount"},
            {timeSpentRole, "timeSpent"},
            {attemptIdRole, "attemptId"}};
}

void DBQuestionSetList::reload()
{
    const int before = count();
    beginResetModel();
    m_sets = m_handler ? m_handler->questionSets() : QList<DBQuestionSet>();
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void DBQuestionSetList::storeChanged(const AnswerStoreChange &change)
{
    if (change.kind != AnswerStoreChange::Kind::answer)
        reload();
}

void DBQuestionSetList::refreshTimes()
{
    const QList<DBQuestionSet> sets = m_handler ? m_handler->questionSets() : QList<DBQuestionSet>();
    if (sets.size() != m_sets.size()) {
        reload();
        return;
    }
    // Only the time moved: the rows stay, and only the time role is told.
    for (int i = 0; i < sets.size(); ++i) {
        if (sets.at(i).row != m_sets.at(i).row) {
            reload();
            return;
        }
    }
    for (int i = 0; i < sets.size(); ++i) {
        if (sets.at(i) == m_sets.at(i))
            continue;
        m_sets[i] = sets.at(i);
        emit dataChanged(index(i), index(i), {timeSpentRole});
    }
}
