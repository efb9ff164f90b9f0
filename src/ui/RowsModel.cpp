#include "ui/RowsModel.h"

RowsModel::RowsModel(QList<QByteArray> roleNames, int displayRole, QObject *parent)
    : QAbstractListModel(parent), m_roleNames(std::move(roleNames)), m_displayRole(displayRole)
{
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(size());
}

QVariant RowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= size())
        return QVariant();
    const int at = role == Qt::DisplayRole ? m_displayRole : role - Qt::UserRole - 1;
    if (at < 0 || at >= m_roleNames.size())
        return QVariant();
    return value(index.row(), at);
}

QHash<int, QByteArray> RowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < m_roleNames.size(); ++i)
        names.insert(Qt::UserRole + 1 + int(i), m_roleNames.at(i));
    return names;
}

void RowsModel::replaceRows(const std::function<void()> &replace)
{
    const qsizetype before = size();
    beginResetModel();
    replace();
    endResetModel();
    if (size() != before)
        emit countChanged();
}

void RowsModel::rowChanged(qsizetype row)
{
    const QModelIndex at = index(int(row));
    emit dataChanged(at, at);
}
