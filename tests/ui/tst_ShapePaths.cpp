#include "TestMain.h"
#include "ui/ShapePaths.h"

#include <QTest>

class TestShapePaths : public QObject {
    Q_OBJECT

private slots:
    void effectiveRadius_data();
    void effectiveRadius();
    void onlyTheChosenCornersAreRounded_data();
    void onlyTheChosenCornersAreRounded();
    void lineRunsDownTheLeftEdge();
    void svgDataForQml();
};

void TestShapePaths::effectiveRadius_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("expected");
    QTest::newRow("small radius") << QSizeF(100, 60) << 12.0 << 12.0;
    QTest::newRow("zero") << QSizeF(100, 60) << 0.0 << 0.0;
    QTest::newRow("negative") << QSizeF(100, 60) << -4.0 << 0.0;
    QTest::newRow("larger than half the shorter side") << QSizeF(100, 60) << 45.0 << 30.0;
    QTest::newRow("unlimited") << QSizeF(100, 60) << ShapePaths::unlimitedRadius << 30.0;
    QTest::newRow("tall") << QSizeF(20, 200) << ShapePaths::unlimitedRadius << 10.0;
}

void TestShapePaths::effectiveRadius()
{
    QFETCH(QSizeF, size);
    QFETCH(qreal, radius);
    QFETCH(qreal, expected);
    QCOMPARE(ShapePaths::effectiveRadius(QRectF(QPointF(), size), radius), expected);
}

void TestShapePaths::onlyTheChosenCornersAreRounded_data()
{
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<int>("corners");
    // Whether a point just inside each corner (top-left, top-right, bottom-left, bottom-right) is inside.
    QTest::addColumn<QList<bool>>("inside");
    QTest::newRow("top corners") << 20.0 << int(ShapePaths::TopLeft | ShapePaths::TopRight)
                                 << QList<bool>{false, false, true, true};
    QTest::newRow("all corners") << 20.0 << int(ShapePaths::AllCorners)
                                 << QList<bool>{false, false, false, false};
    QTest::newRow("bottom right") << 20.0 << int(ShapePaths::BottomRight)
                                  << QList<bool>{true, true, true, false};
    QTest::newRow("radius 0") << 0.0 << int(ShapePaths::AllCorners) << QList<bool>{true, true, true, true};
    QTest::newRow("no corners") << 20.0 << 0 << QList<bool>{true, true, true, true};
    QTest::newRow("unlimited radius") << ShapePaths::unlimitedRadius << int(ShapePaths::AllCorners)
                                      << QList<bool>{false, false, false, false};
}

void TestShapePaths::onlyTheChosenCornersAreRounded()
{
    QFETCH(qreal, radius);
    QFETCH(int, corners);
    QFETCH(QList<bool>, inside);
    const QRectF rect(0, 0, 100, 60);
    const QPainterPath path = ShapePaths::roundedCorner(rect, radius, ShapePaths::Corners::fromInt(corners));
    const QList<QPointF> probes = {{1, 1}, {99, 1}, {1, 59}, {99, 59}};
    for (int i = 0; i < probes.size(); ++i)
        QCOMPARE(path.contains(probes[i]), inside[i]);
    QVERIFY(path.contains(QPointF(50, 30)));
    // The shape never reaches past its rectangle.
    QVERIFY(rect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(path.boundingRect()));
    if (radius == ShapePaths::unlimitedRadius) {
        // Semicircular ends: the middle of the short sides is still on the shape.
        QVERIFY(path.contains(QPointF(0.5, 30)));
        QVERIFY(!path.contains(QPointF(5, 10)));
    }
}

void TestShapePaths::lineRunsDownTheLeftEdge()
{
    const QPainterPath line = ShapePaths::line(QRectF(30, 10, 1, 40));
    QCOMPARE(line.elementCount(), 2);
    QCOMPARE(QPointF(line.elementAt(0)), QPointF(0, 0));
    QCOMPARE(QPointF(line.elementAt(1)), QPointF(0, 40));
    QCOMPARE(ShapePaths::line(QRectF(0, 0, 5, 0)).length(), 0.0);
}

void TestShapePaths::svgDataForQml()
{
    ShapePaths paths;
    QCOMPARE(paths.linePath(1, 40), QStringLiteral("M 0 0 L 0 40"));
    QCOMPARE(paths.roundedCornerPath(100, 60, 0, ShapePaths::AllCorners),
             QStringLiteral("M 0 0 L 100 0 L 100 60 L 0 60 L 0 0 Z"));
    QVERIFY(paths.roundedCornerPath(100, 60, 12, ShapePaths::TopLeft).contains(QLatin1Char('C')));
    QCOMPARE(paths.roundedCornerPath(0, 60, 12, ShapePaths::AllCorners), QString());
}

VELMORA_TEST_GUILESS_MAIN(TestShapePaths)
#include "tst_ShapePaths.moc"
