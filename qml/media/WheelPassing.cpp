#include "WheelPassing.h"

#include <QEvent>

WheelPassing::WheelPassing(QObject *parent) : QObject(parent) {}

void WheelPassing::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    if (m_view) {
        disconnect(m_view, nullptr, this, nullptr);
        for (QQuickItem *child : m_view->childItems())
            child->removeEventFilter(this);
    }
    m_view = view;
    if (m_view)
        connect(m_view, &QQuickItem::childrenChanged, this, &WheelPassing::watchChildren);
    emit viewChanged();
    watchChildren();
}

void WheelPassing::watchChildren()
{
    if (!m_view)
        return;
    // Installing the filter again on a child moves it to the front and keeps one.
    for (QQuickItem *child : m_view->childItems())
        child->installEventFilter(this);
}

bool WheelPassing::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    // Unhandled: the window offers it to the next item under the pointer.
    event->ignore();
    return true;
}
