#pragma once

#include "todo/TodoData.h"
#include "ui/RowsModel.h"

#include <QList>
#include <QtQmlIntegration/qqmlintegration.h>

// The roles a to-do row offers to the screens: its fields, and its display texts.
using TodoRole = Rows<TodoData>::Role;
const QList<TodoRole> &todoRoles();

// A section of a to-do list reply (overdue, upcoming, completed, a page's rows) as a list model,
// replaced as a whole when a new reply is shown.
class TodoRowsModel : public Rows<TodoData> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A to-do list section is made by its loader")

public:
    explicit TodoRowsModel(QObject *parent = nullptr);
};
