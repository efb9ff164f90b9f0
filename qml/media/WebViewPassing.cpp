#include "WebViewPassing.h"

#include <QKeyEvent>

WebViewPassing::WebViewPassing(QObject *parent) : QObject(parent) {}

void WebViewPassing::setView(QQuickItem *view)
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
        connect(m_view, &QQuickItem::childrenChanged, this, &WebViewPassing::watchChildren);
    emit viewChanged();
    watchChildren();
}

void WebViewPassing::watchChildren()
{
    if (!m_view)
        return;
    // Installing the filter again on a child moves it to the front and keeps one.
    for (QQuickItem *child : m_view->childItems())
        child->installEventFilter(this);
}

bool WebViewPassing::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool passed =
        type == QEvent::Wheel ||
        ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) &&
         static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape);
    if (!passed)
        return QObject::eventFilter(watched, event);
    // Unhandled: the window offers a wheel to the next item under the pointer, a key to the parents.
    event->ignore();
    return true;
}
