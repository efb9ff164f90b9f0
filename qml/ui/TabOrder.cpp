#include "TabOrder.h"

#include <QQuickItem>

TabOrder::TabOrder(QObject *parent) : QObject(parent) {}

void TabOrder::placeBefore(QQuickItem *item, QQuickItem *sibling) const
{
    if (!item || !sibling || item == sibling || item->parentItem() != sibling->parentItem())
        return;
    item->stackBefore(sibling);
}
