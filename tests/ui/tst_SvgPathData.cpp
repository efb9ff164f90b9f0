#include "TestMain.h"
#include "ui/SvgPathData.h"

#include <QPainterPath>
#include <QTest>

// The kit's pictures are drawn from SVG path data through QPainter: the outline read must be the one
// the data describes, arcs and relative commands included.
class TestSvgPathData : public QObject {
    Q_OBJECT

private slots:
    void outlinesFollowTheData_data();
    void outlinesFollowTheData();
    void anArcPassesThroughItsEnds();
    void unreadableDataEndsThePath();
};

void TestSvgPathData::outlinesFollowTheData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("outside");
    QTest::newRow("absolute square") << "M 2 2 L 12 2 L 12 12 L 2 12 Z" << QRectF(2, 2, 10, 10)
                                     << QPointF(7, 7) << QPointF(1, 1);
    QTest::newRow("relative square") << "m 2 2 l 10 0 l 0 10 l -10 0 z" << QRectF(2, 2, 10, 10)
                                     << QPointF(7, 7) << QPointF(13, 13);
    QTest::newRow("repeated pairs are lines")
        << "M 0 0 L 10 0 10 10 0 10 Z" << QRectF(0, 0, 10, 10) << QPointF(5, 5) << QPointF(11, 5);
    QTest::newRow("pairs after a move")
        << "M0,0 10,0 10,10Z" << QRectF(0, 0, 10, 10) << QPointF(8, 2) << QPointF(2, 8);
    QTest::newRow("horizontal and vertical")
        << "M 1 1 H 9 V 9 H 1 Z" << QRectF(1, 1, 8, 8) << QPointF(5, 5) << QPointF(0.5, 5);
    QTest::newRow("full circle of two arcs") << "M 0 10 A 10 10 0 0 1 20 10 A 10 10 0 0 1 0 10 Z"
                                             << QRectF(0, 0, 20, 20) << QPointF(10, 10) << QPointF(1, 1);
    QTest::newRow("lower half by the sweep flag")
        << "M 0 10 A 10 10 0 0 0 20 10 Z" << QRectF(0, 10, 20, 10) << QPointF(10, 15) << QPointF(10, 5);
    QTest::newRow("quadratic") << "M 0 0 Q 10 20 20 0 Z" << QRectF(0, 0, 20, 10) << QPointF(10, 5)
                               << QPointF(10, 11);
    QTest::newRow("cubic") << "M 0 0 C 0 20 20 20 20 0 Z" << QRectF(0, 0, 20, 15) << QPointF(10, 10)
                           << QPointF(10, 16);
    QTest::newRow("exponent") << "M 0 0 L 1e1 0 L 10 1.0E1 Z" << QRectF(0, 0, 10, 10) << QPointF(8, 2)
                              << QPointF(2, 8);
}

void TestSvgPathData::outlinesFollowTheData()
{
    QFETCH(QString, data);
    QFETCH(QRectF, bounds);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, outside);
    const QPainterPath path = svgPathData(data);
    const QRectF read = path.boundingRect();
    QVERIFY2(std::abs(read.left() - bounds.left()) < 0.05 && std::abs(read.top() - bounds.top()) < 0.05 &&
                 std::abs(read.right() - bounds.right()) < 0.05 &&
                 std::abs(read.bottom() - bounds.bottom()) < 0.05,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(read.left())
                            .arg(read.top())
                            .arg(read.width())
                            .arg(read.height())));
    QVERIFY(path.contains(inside));
    QVERIFY(!path.contains(outside));
}

void TestSvgPathData::anArcPassesThroughItsEnds()
{
    // A nearly closed circle (the kit's check mark ring) ends where it says.
    const QPainterPath ring = svgPathData(QStringLiteral("M 10 1.5 A 8.5 8.5 0 1 1 9.99 1.5"));
    QVERIFY(std::abs(ring.currentPosition().x() - 9.99) < 1e-3);
    QVERIFY(std::abs(ring.currentPosition().y() - 1.5) < 1e-3);
    const QRectF bounds = ring.boundingRect();
    QVERIFY(std::abs(bounds.width() - 17) < 0.05 && std::abs(bounds.height() - 17) < 0.05);
    // Radii too small for the ends are scaled up to meet them (a half circle).
    const QPainterPath half = svgPathData(QStringLiteral("M 0 0 A 1 1 0 0 1 20 0"));
    QVERIFY(std::abs(half.boundingRect().height() - 10) < 0.05);
    QVERIFY(std::abs(half.currentPosition().x() - 20) < 1e-6);
}

void TestSvgPathData::unreadableDataEndsThePath()
{
    const QPainterPath path = svgPathData(QStringLiteral("M 0 0 L 10 0 L 10 10 X 40 40 L 50 50"));
    QCOMPARE(path.boundingRect(), QRectF(0, 0, 10, 10));
    QVERIFY(svgPathData(QStringLiteral("L")).isEmpty());
    QVERIFY(svgPathData(QString()).isEmpty());
}

VELMORA_TEST_GUILESS_MAIN(TestSvgPathData)
#include "tst_SvgPathData.moc"
