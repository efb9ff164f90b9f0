#include "ui/BuiltRows.h"

#include <algorithm>

BuiltRows::BuiltRows(QObject *parent) : QAbstractListModel(parent) {}

int BuiltRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_builtRows;
}

QVariant BuiltRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_builtRows || role != Qt::UserRole + 1)
        return {};
    return m_rows.at(index.row());
}

QHash<int, QByteArray> BuiltRows::roleNames() const
{
    return {{Qt::UserRole + 1, "modelData"}};
}

void BuiltRows::setRows(const QVariantList &rows)
{
    beginResetModel();
    m_rows = rows;
    m_builtRows = std::min(int(m_rows.size()), std::max(0, m_firstRows));
    endResetModel();
    emit rowsChanged();
    emit builtRowsChanged();
}

void BuiltRows::setFirstRows(int count)
{
    if (count == m_firstRows)
        return;
    m_firstRows = count;
    emit firstRowsChanged();
    // Rows set before the count (a binding's order) still start with this many.
    buildRows(count);
}

void BuiltRows::buildRows(int count)
{
    const int wanted = std::min(int(m_rows.size()), count);
    if (wanted <= m_builtRows)
        return;
    beginInsertRows({}, m_builtRows, wanted - 1);
    m_builtRows = wanted;
    endInsertRows();
    emit builtRowsChanged();
}
