#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QQuickItem;

// Tab moves through siblings in the order of their parent's children. A list makes its rows as they
// come into view and adds each after the others (a row made when scrolling back up lands last, and
// every row after the list's footer), so a list whose rows take the keyboard puts each row back in
// its place as it is made.
class TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TabOrder(QObject *parent = nullptr);

    // Moves `item` just before `sibling` among their parent's children; nothing when either is
    // missing, they are the same, or their parents differ.
    Q_INVOKABLE void placeBefore(QQuickItem *item, QQuickItem *sibling) const;
};
