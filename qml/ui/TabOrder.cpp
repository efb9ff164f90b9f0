#include "TabOrder.h"

#include <QMetaObject>

#include <algorithm>

TabOrder::TabOrder(QObject *parent) : QObject(parent) {}

void TabOrder::setContainer(QQuickItem *container)
{
    if (m_container == container)
        return;
    if (m_container)
        disconnect(m_container, nullptr, this, nullptr);
    m_container = container;
    if (m_container)
        connect(m_container, &QQuickItem::childrenChanged, this, &TabOrder::watch);
    emit containerChanged();
    watch();
}

void TabOrder::watch()
{
    if (!m_container)
        return;
    for (QQuickItem *child : m_container->childItems())
        connect(child, &QQuickItem::yChanged, this, &TabOrder::arrangeLater, Qt::UniqueConnection);
    arrangeLater();
}

void TabOrder::arrangeLater()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &TabOrder::arrange, Qt::QueuedConnection);
}

void TabOrder::arrange()
{
    m_pending = false;
    if (!m_container)
        return;
    const QList<QQuickItem *> children = m_container->childItems();
    QList<QQuickItem *> ordered = children;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->y() < b->y(); });
    if (ordered == children)
        return;
    for (qsizetype i = ordered.size() - 1; i > 0; --i)
        ordered.at(i - 1)->stackBefore(ordered.at(i));
}
