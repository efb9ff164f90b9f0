#include "PopupWheelRouting.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The children in the order they are drawn: by z, in their own order where z is equal.
QList<QQuickItem *> paintOrder(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

QQuickItem *overlayOf(const QQuickWindow *window)
{
    const QList<QQuickItem *> children = window->contentItem()->childItems();
    const auto found = std::find_if(children.cbegin(), children.cend(),
                                    [](const QQuickItem *child) { return child->inherits("QQuickOverlay"); });
    return found == children.cend() ? nullptr : *found;
}

// The items of the open popups on the overlay, topmost first.
QList<QQuickItem *> openPopupItems(const QQuickItem *overlay)
{
    QList<QQuickItem *> open;
    const QList<QQuickItem *> children = paintOrder(overlay);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const QObject *popup = (*it)->parent();
        if ((*it)->isVisible() && popup && popup->inherits("QQuickPopup"))
            open.append(*it);
    }
    return open;
}

// The popup's item that holds `item`, or null outside every popup.
QQuickItem *popupItemHolding(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return up;
    }
    return nullptr;
}

PopupWheelRouting *installed = nullptr;

// The item that a wheel at `scenePoint` lands on first: the topmost visible, enabled item there.
QQuickItem *topItemAt(QQuickItem *root, const QPointF &scenePoint)
{
    if (!root || !root->isVisible() || !root->isEnabled())
        return nullptr;
    const bool inside = root->contains(root->mapFromScene(scenePoint));
    if (root->clip() && !inside)
        return nullptr;
    const QList<QQuickItem *> children = paintOrder(root);
    // Children above the item (z of 0 or more), then the item, then the children below it.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->z() >= 0) {
            if (QQuickItem *found = topItemAt(*it, scenePoint))
                return found;
        }
    }
    if (inside)
        return root;
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->z() < 0) {
            if (QQuickItem *found = topItemAt(*it, scenePoint))
                return found;
        }
    }
    return nullptr;
}

} // namespace

PopupWheelRouting::PopupWheelRouting(QObject *parent) : QObject(parent) {}

void PopupWheelRouting::install()
{
    if (installed || !qApp)
        return;
    installed = new PopupWheelRouting(qApp);
    qApp->installEventFilter(installed);
}

bool PopupWheelRouting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *window = qobject_cast<QQuickWindow *>(watched);
    if (!window)
        return false;
    const QQuickItem *overlay = overlayOf(window);
    if (!overlay)
        return false;
    const QList<QQuickItem *> open = openPopupItems(overlay);
    if (open.size() < 2)
        return false;
    const auto *wheel = static_cast<QWheelEvent *>(event);
    QQuickItem *top = topItemAt(window->contentItem(), wheel->position());
    if (!top || popupItemHolding(top) != open.first())
        return false;
    // The window's own delivery, past the overlay's filter on it.
    static_cast<QObject *>(window)->event(event);
    return true;
}
