#include "browse/CategorySelectorModel.h"

#include "browse/CategoryStrips.h"

CategorySelectorModel::CategorySelectorModel(QObject *parent) : QAbstractListModel(parent) {}

int CategorySelectorModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant CategorySelectorModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case TitleRole:
        return entry.title;
    case CategoryIdRole:
        return entry.id;
    case ShouldShowRole:
        return entry.shouldShow;
    default:
        return {};
    }
}

QHash<int, QByteArray> CategorySelectorModel::roleNames() const
{
    return {{TitleRole, "title"}, {CategoryIdRole, "categoryId"}, {ShouldShowRole, "shouldShow"}};
}

void CategorySelectorModel::setEntries(QList<Entry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
    emit countChanged();
    if (m_currentIndex >= m_entries.size())
        setCurrentIndex(0);
}

void CategorySelectorModel::setCurrentIndex(int index)
{
    if (index == m_currentIndex || index < 0 || (index >= m_entries.size() && !m_entries.isEmpty()))
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

void CategorySelectorModel::tap(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    CategoryStrips::tapped();
    setCurrentIndex(index);
}
