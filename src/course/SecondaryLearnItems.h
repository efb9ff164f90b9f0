#pragma once

#include "course/Secondary.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The learn items of the open unit, one row each, as the unit row lists them. An item is locked only
// when the dripping rule closed it (its own kind's open flag is false); one without that flag is open.
class SecondaryLearnItems : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The unit list owns the rows of its open unit")

public:
    enum Role { NameRole = Qt::UserRole + 1, KindRole, IsLockedRole, IsCompletedRole, IdRole };
    Q_ENUM(Role)

    explicit SecondaryLearnItems(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(QList<Secondary> items);
    const QList<Secondary> &secondaries() const { return m_items; }

    // The name of the item's own kind; empty without that payload.
    static QString name(const Secondary &secondary);
    static bool isLocked(const Secondary &secondary);
    static bool isCompleted(const Secondary &secondary);

private:
    QList<Secondary> m_items;
};
