#pragma once

#include "ui/RowRole.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <utility>

// The row-independent half of a list that a reply replaces as a whole (Rows<Row> is the typed half):
// the count, the role names and the reset. A paged list uses the shared pager instead.
class RowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list of rows is made by its view model for one row type")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return int(size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    // Roles are numbered from Qt::UserRole + 1 in the order named; `displayRole` (an index into
    // `roleNames`, or -1) also answers Qt::DisplayRole.
    RowsModel(QList<QByteArray> roleNames, int displayRole, QObject *parent);

    virtual qsizetype size() const { return 0; }
    // The value of role number `role` (0-based) of row `row`, both in range.
    virtual QVariant value(qsizetype /*row*/, int /*role*/) const { return QVariant(); }
    // Replaces the rows through `replace`, as one reset.
    void replaceRows(const std::function<void()> &replace);
    // Row `row` changed in place: its delegate stays (and keeps the keyboard focus).
    void rowChanged(qsizetype row);

private:
    QList<QByteArray> m_roleNames;
    int m_displayRole;
};

// A list of rows of one type replaced as a whole, with the roles screens read.
template <class Row> class Rows : public RowsModel {
public:
    using Role = RowRole<Row>;

    explicit Rows(QList<Role> roles, QObject *parent = nullptr, int displayRole = -1)
        : RowsModel(roleNamesOf(roles), displayRole, parent), m_roles(std::move(roles))
    {
    }

    const QList<Row> &rows() const { return m_rows; }
    void setRows(const QList<Row> &rows)
    {
        replaceRows([&] { m_rows = rows; });
    }
    // As setRows, but a list of the same length changes row by row, so that the delegates stay.
    void updateRows(const QList<Row> &rows)
    {
        if (rows.size() != m_rows.size()) {
            setRows(rows);
            return;
        }
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i) == m_rows.at(i))
                continue;
            m_rows[i] = rows.at(i);
            rowChanged(i);
        }
    }

protected:
    qsizetype size() const override { return m_rows.size(); }
    QVariant value(qsizetype row, int role) const override { return m_roles.at(role).value(m_rows.at(row)); }

private:
    QList<Role> m_roles;
    QList<Row> m_rows;
};
