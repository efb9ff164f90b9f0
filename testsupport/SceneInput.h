#pragma once

#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QTest>
#include <QWindow>

// What a learner's finger does to a scene: a tap at an item's centre, and a pull down a list from near
// its top in small steps.
namespace SceneInput {

inline void tapCentre(QWindow *window, const QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

inline void pullDown(QWindow *window, const QQuickItem *list, int distance)
{
    const QPoint start = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    for (int moved = 10; moved <= distance; moved += 10)
        QTest::mouseMove(window, start + QPoint(0, moved), 10);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(0, distance), 10);
}

} // namespace SceneInput
