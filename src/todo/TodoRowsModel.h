#pragma once

#include "todo/TodoData.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

// The roles a to-do row offers to the screens: its fields, and its display texts.
struct TodoRole {
    QByteArray name;
    std::function<QVariant(const TodoData &)> value;
};
const QList<TodoRole> &todoRoles();

// A section of a to-do list reply (overdue, upcoming, completed, a page's rows) as a list model,
// replaced as a whole when a new reply is shown.
class TodoRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A to-do list section is made by its loader")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit TodoRowsModel(QObject *parent = nullptr);

    const QList<TodoData> &rows() const { return m_rows; }
    void setRows(const QList<TodoData> &rows);
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<TodoData> m_rows;
};
