#pragma once

#include "../shell/ShellScene.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>

// The checks of a category strip that scrolls to show its selected tab (`revealsSelection`): the last
// tab starts past the edge; Right along the strip and Left back keep the selected tab in view; a tap
// on a title the edge cuts brings it in whole; a selection from outside the strip scrolls to it.
// `selectedIndex` reads the selection from the strip's owner, `selectFromOutside` writes it there.
namespace StripRevealChecks {

inline void checkTheStripRevealsItsSelection(QQuickWindow &window, QQuickItem *strip, int tabCount,
                                             const std::function<int()> &selectedIndex,
                                             const std::function<void(int)> &selectFromOutside)
{
    QQuickItem *scroller = ShellScene::find(strip, QStringLiteral("stripScroller"));
    QVERIFY(strip && scroller);
    QTRY_VERIFY(scroller->property("contentWidth").toReal() > scroller->width());
    const auto tab = [&](int index) { return ShellScene::find(strip, QStringLiteral("tab%1").arg(index)); };
    const auto inView = [&](int index) {
        const QRectF shown = tab(index)->mapRectToItem(scroller, QRectF(0, 0, tab(index)->width(), 1));
        return shown.left() >= 0 && shown.right() <= scroller->width();
    };
    const int last = tabCount - 1;
    QVERIFY(inView(0));
    QVERIFY(!inView(last));

    // The keys: Right along the strip to the last tab, Left back to the first.
    strip->forceActiveFocus(Qt::TabFocusReason);
    for (int i = 0; i < last; ++i) {
        QTest::keyClick(&window, Qt::Key_Right);
        QTRY_VERIFY(inView(i + 1));
    }
    QCOMPARE(selectedIndex(), last);
    for (int i = last; i > 0; --i) {
        QTest::keyClick(&window, Qt::Key_Left);
        QTRY_VERIFY(inView(i - 1));
    }
    QCOMPARE(selectedIndex(), 0);

    // A tap on the last title while the edge cuts it: it comes in whole.
    QQuickItem *title = ShellScene::find(tab(last), QStringLiteral("title"));
    const qreal centre = title->mapToItem(scroller, QPointF(title->width() / 2, 0)).x();
    scroller->setProperty("contentX", scroller->property("contentX").toReal() + centre - scroller->width() +
                                          title->width() / 4);
    QVERIFY(!inView(last));
    const QPointF visiblePart = title->mapToScene(QPointF(title->width() / 4, title->height() / 2));
    QVERIFY(visiblePart.x() < scroller->mapToScene(QPointF(scroller->width(), 0)).x());
    QTest::mouseClick(&window, Qt::LeftButton, {}, visiblePart.toPoint());
    QTRY_COMPARE(selectedIndex(), last);
    QTRY_VERIFY(inView(last));

    // Chosen from outside the strip.
    selectFromOutside(0);
    QTRY_VERIFY(inView(0));
    selectFromOutside(last);
    QTRY_VERIFY(inView(last));
}

} // namespace StripRevealChecks
