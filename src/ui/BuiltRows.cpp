#include "ui/BuiltRows.h"

#include <algorithm>

int GrowingRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_builtRows;
}

void GrowingRows::buildRows(int count)
{
    const int wanted = std::min(allRows(), count);
    if (wanted <= m_builtRows)
        return;
    beginInsertRows({}, m_builtRows, wanted - 1);
    m_builtRows = wanted;
    endInsertRows();
    emit builtRowsChanged();
}

void GrowingRows::startOver(int count)
{
    m_builtRows = std::clamp(count, 0, allRows());
}

BuiltRows::BuiltRows(QObject *parent) : GrowingRows(parent) {}

QVariant BuiltRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= builtRows() || role != Qt::UserRole + 1)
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
    startOver(m_firstRows);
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
