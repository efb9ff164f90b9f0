#pragma once

#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QTest>
#include <QWindow>

// A filter sheet's tag chips are drawn by one item (FilterChipFlow): a test reaches a chip as that
// item and the chip's index in it, and taps it where the learner would, at its centre.
namespace FilterChipsInScene {

struct Chip {
    QQuickItem *flow = nullptr;
    int index = -1;
    explicit operator bool() const { return flow && index >= 0; }
};

inline bool isShownFlow(const QQuickItem *item)
{
    return item->inherits("FilterChipFlow") && item->isVisible();
}

// The laid-out chip titled `title` in the first shown collection under `under` that has one.
inline Chip find(QQuickItem *under, const QString &title)
{
    if (!under)
        return {};
    if (isShownFlow(under)) {
        int index = -1;
        QMetaObject::invokeMethod(under, "indexOfChip", Q_RETURN_ARG(int, index), Q_ARG(QString, title));
        if (index >= 0)
            return {under, index};
    }
    for (QQuickItem *child : under->childItems())
        if (const Chip found = find(child, title))
            return found;
    return {};
}

// The first chip of the first shown collection under `under` with a chip laid out.
inline Chip first(QQuickItem *under)
{
    if (!under)
        return {};
    if (isShownFlow(under) && under->property("madeChips").toInt() > 0)
        return {under, 0};
    for (QQuickItem *child : under->childItems())
        if (const Chip found = first(child))
            return found;
    return {};
}

// Every laid-out chip of the shown collections under `under`.
inline int count(QQuickItem *under)
{
    if (!under)
        return 0;
    int found = isShownFlow(under) ? under->property("madeChips").toInt() : 0;
    for (QQuickItem *child : under->childItems())
        found += count(child);
    return found;
}

inline QRectF rectIn(const Chip &chip, const QQuickItem *item)
{
    QRectF box;
    QMetaObject::invokeMethod(chip.flow, "chipRect", Q_RETURN_ARG(QRectF, box), Q_ARG(int, chip.index));
    return chip.flow->mapRectToItem(item, box);
}

inline QRectF rectInScene(const Chip &chip)
{
    QRectF box;
    QMetaObject::invokeMethod(chip.flow, "chipRect", Q_RETURN_ARG(QRectF, box), Q_ARG(int, chip.index));
    return chip.flow->mapRectToScene(box);
}

inline bool chosen(const Chip &chip)
{
    bool marked = false;
    QMetaObject::invokeMethod(chip.flow, "chipChosen", Q_RETURN_ARG(bool, marked), Q_ARG(int, chip.index));
    return marked;
}

inline void tap(QWindow *window, const Chip &chip)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, rectInScene(chip).center().toPoint());
}

} // namespace FilterChipsInScene
