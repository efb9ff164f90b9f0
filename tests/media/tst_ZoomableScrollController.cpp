#include "TestMain.h"
#include "media/ZoomableScrollController.h"

#include <QtTest>

#include <cmath>

namespace {
const QSizeF viewport(400, 800);
const QPointF centre(200, 400);

bool near(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-6;
}

bool near(QPointF a, QPointF b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

// A whole pinch: fingers down at `anchor`, spread by `scale`, lifted.
void pinch(ZoomableScrollController &controller, qreal scale, QPointF anchor = centre)
{
    controller.beginZoom(anchor);
    controller.updateZoom(scale, anchor);
    controller.endZoom();
}
} // namespace

// The zoom and pan rules of one picture page: limits 1× and 20×, the bounce past them, zooming around
// the fingers or the pointer, and an offset that never leaves the zoomed content.
class TestZoomableScrollController : public QObject {
    Q_OBJECT

private slots:
    void startsFittedAtOneTimes()
    {
        ZoomableScrollController controller;
        QCOMPARE(controller.minimumZoomScale(), 1.0);
        QCOMPARE(controller.maximumZoomScale(), 20.0);
        QVERIFY(controller.bouncesZoom());
        QCOMPARE(controller.zoomScale(), 1.0);
        QCOMPARE(controller.renderScale(), 1.0);
        QCOMPARE(controller.contentOffset(), QPointF());
        QVERIFY(!controller.isZoomed());
    }

    void pinchStaysWithinTheLimits_data()
    {
        QTest::addColumn<bool>("bounces");
        QTest::addColumn<qreal>("firstPinch");
        QTest::addColumn<qreal>("secondPinch");
        QTest::addColumn<qreal>("whilePinching");
        QTest::addColumn<qreal>("afterLifting");

        QTest::newRow("inside the limits") << true << 1.0 << 3.0 << 3.0 << 3.0;
        QTest::newRow("exactly the maximum") << true << 1.0 << 20.0 << 20.0 << 20.0;
        QTest::newRow("past the maximum bounces back")
            << true << 1.0 << 40.0 << 20.0 * std::sqrt(2.0) << 20.0;
        QTest::newRow("below the fitted size bounces back") << true << 1.0 << 0.25 << 0.5 << 1.0;
        QTest::newRow("without bounce the limit holds while pinching")
            << false << 1.0 << 40.0 << 20.0 << 20.0;
        QTest::newRow("without bounce below 1x") << false << 1.0 << 0.25 << 1.0 << 1.0;
        QTest::newRow("a second pinch starts from the first one's zoom")
            << true << 4.0 << 2.5 << 10.0 << 10.0;
        QTest::newRow("a second pinch past the maximum")
            << true << 4.0 << 10.0 << 20.0 * std::sqrt(2.0) << 20.0;
        QTest::newRow("pinching in from a zoom stops at 1x") << true << 4.0 << 0.1 << std::sqrt(0.4) << 1.0;
    }
    void pinchStaysWithinTheLimits()
    {
        QFETCH(bool, bounces);
        QFETCH(qreal, firstPinch);
        QFETCH(qreal, secondPinch);
        QFETCH(qreal, whilePinching);
        QFETCH(qreal, afterLifting);

        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        controller.setBouncesZoom(bounces);
        if (firstPinch != 1.0)
            pinch(controller, firstPinch);

        controller.beginZoom(centre);
        controller.updateZoom(secondPinch, centre);
        QVERIFY(controller.isZooming());
        QVERIFY2(near(controller.zoomScale(), whilePinching),
                 qPrintable(QString::number(controller.zoomScale())));
        controller.endZoom();
        QVERIFY(!controller.isZooming());
        QVERIFY2(near(controller.zoomScale(), afterLifting),
                 qPrintable(QString::number(controller.zoomScale())));
        QVERIFY(near(controller.renderScale(), afterLifting));
        QCOMPARE(controller.isZoomed(), afterLifting > 1.0);
        // Whatever the zoom, the content is never smaller than the viewport once settled.
        QVERIFY(controller.contentSize().width() >= viewport.width() - 1e-6);
        QVERIFY(controller.contentSize().height() >= viewport.height() - 1e-6);
    }

    // The content point under the fingers stays under them; the offset then keeps to the content.
    void pinchZoomsAroundTheFingers_data()
    {
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPointF>("offset");

        QTest::newRow("centre, 2x") << centre << 2.0 << QPointF(200, 400);
        QTest::newRow("top-left corner stays put") << QPointF(0, 0) << 2.0 << QPointF(0, 0);
        QTest::newRow("bottom-right corner stays put") << QPointF(400, 800) << 2.0 << QPointF(400, 800);
        QTest::newRow("off-centre, 4x") << QPointF(100, 200) << 4.0 << QPointF(300, 600);
        QTest::newRow("1x has nothing to pan") << QPointF(100, 700) << 1.0 << QPointF(0, 0);
    }
    void pinchZoomsAroundTheFingers()
    {
        QFETCH(QPointF, anchor);
        QFETCH(qreal, scale);
        QFETCH(QPointF, offset);

        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        pinch(controller, scale, anchor);
        QVERIFY2(near(controller.contentOffset(), offset),
                 qPrintable(QStringLiteral("%1,%2")
                                .arg(controller.contentOffset().x())
                                .arg(controller.contentOffset().y())));
    }

    void fingersMovingTogetherPanTheContent()
    {
        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        controller.beginZoom(centre);
        controller.updateZoom(2.0, centre);
        QVERIFY(near(controller.contentOffset(), QPointF(200, 400)));
        // Both fingers 50 points to the left: the picture follows them.
        controller.updateZoom(2.0, centre - QPointF(50, 0));
        QVERIFY(near(controller.contentOffset(), QPointF(250, 400)));
        QVERIFY(near(controller.zoomScale(), 2.0));
        // A pinch shrinking the content below the viewport centres it while the fingers are down.
        controller.updateZoom(0.25, centre);
        QVERIFY(controller.zoomScale() < 1.0);
        const QSizeF content = controller.contentSize();
        QVERIFY(near(controller.contentOffset(), QPointF((content.width() - viewport.width()) / 2,
                                                         (content.height() - viewport.height()) / 2)));
        controller.endZoom();
        QCOMPARE(controller.zoomScale(), 1.0);
        QVERIFY(near(controller.contentOffset(), QPointF()));
    }

    void theDrawingFollowsOnlyWhenTheFingersLift()
    {
        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        QSignalSpy rendered(&controller, &ZoomableScrollController::renderScaleChanged);
        controller.beginZoom(centre);
        controller.updateZoom(2.0, centre);
        controller.updateZoom(3.0, centre);
        QCOMPARE(controller.renderScale(), 1.0);
        QCOMPARE(rendered.count(), 0);
        controller.endZoom();
        QCOMPARE(controller.renderScale(), 3.0);
        QCOMPARE(rendered.count(), 1);
    }

    void panKeepsInsideTheContent_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QPointF>("offset");

        // At 2x around the centre the offset starts at (200, 400); it may range over [0,400]×[0,800].
        QTest::newRow("drag right shows more of the left") << 2.0 << QPointF(50, 0) << QPointF(150, 400);
        QTest::newRow("drag up shows more of the bottom") << 2.0 << QPointF(0, -300) << QPointF(200, 700);
        QTest::newRow("past the left edge stops at it") << 2.0 << QPointF(1000, 0) << QPointF(0, 400);
        QTest::newRow("past the bottom-right corner stops at it")
            << 2.0 << QPointF(-1000, -1000) << QPointF(400, 800);
        QTest::newRow("at 1x a drag does not pan") << 1.0 << QPointF(80, -80) << QPointF(0, 0);
    }
    void panKeepsInsideTheContent()
    {
        QFETCH(qreal, zoom);
        QFETCH(QPointF, delta);
        QFETCH(QPointF, offset);

        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        pinch(controller, zoom);
        controller.pan(delta);
        QVERIFY2(near(controller.contentOffset(), offset),
                 qPrintable(QStringLiteral("%1,%2")
                                .arg(controller.contentOffset().x())
                                .arg(controller.contentOffset().y())));
        QCOMPARE(controller.zoomScale(), zoom);
    }

    void ctrlWheelZoomsWithinTheLimits_data()
    {
        QTest::addColumn<QList<qreal>>("notches");
        QTest::addColumn<qreal>("zoom");

        QTest::newRow("one notch in") << QList<qreal>{120} << std::pow(2.0, 0.25);
        QTest::newRow("four notches double") << QList<qreal>{480} << 2.0;
        QTest::newRow("out at 1x stays at 1x") << QList<qreal>{-120} << 1.0;
        QTest::newRow("in and out again") << QList<qreal>{480, -240} << std::sqrt(2.0);
        QTest::newRow("far in stops at 20x, no bounce") << QList<qreal>{12000} << 20.0;
        QTest::newRow("far out from 20x stops at 1x") << QList<qreal>{12000, -12000} << 1.0;
    }
    void ctrlWheelZoomsWithinTheLimits()
    {
        QFETCH(QList<qreal>, notches);
        QFETCH(qreal, zoom);

        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        for (const qreal notch : notches)
            controller.zoomByWheel(notch, QPointF(0, 0));
        QVERIFY2(near(controller.zoomScale(), zoom), qPrintable(QString::number(controller.zoomScale())));
        QVERIFY(near(controller.renderScale(), zoom));
        // Around the top-left corner the offset stays at the origin.
        QVERIFY(near(controller.contentOffset(), QPointF()));
    }

    void wheelZoomsAroundThePointer()
    {
        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        controller.zoomByWheel(480, QPointF(100, 200));
        QVERIFY(near(controller.contentOffset(), QPointF(100, 200)));
    }

    // A double tap zooms in around the finger at 1× and back out from any zoom; a page opened at a
    // given zoom is brought within the limits.
    void doubleTapAndOpeningZoom_data()
    {
        QTest::addColumn<qreal>("pinchFirst");
        QTest::addColumn<qreal>("openAt");
        QTest::addColumn<int>("taps");
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QPointF>("offset");

        QTest::newRow("one tap at the centre") << 1.0 << 1.0 << 1 << centre << 3.0 << QPointF(400, 800);
        QTest::newRow("one tap at the top-left corner")
            << 1.0 << 1.0 << 1 << QPointF(0, 0) << 3.0 << QPointF(0, 0);
        QTest::newRow("the tapped point stays under the finger")
            << 1.0 << 1.0 << 1 << QPointF(100, 200) << 3.0 << QPointF(200, 400);
        QTest::newRow("a second tap goes back to 1x") << 1.0 << 1.0 << 2 << centre << 1.0 << QPointF();
        QTest::newRow("a tap on a pinched page goes back to 1x")
            << 7.0 << 1.0 << 1 << QPointF(10, 10) << 1.0 << QPointF();
        QTest::newRow("opens at 1x") << 1.0 << 1.0 << 0 << centre << 1.0 << QPointF();
        QTest::newRow("opens at 2x around the anchor") << 1.0 << 2.0 << 0 << centre << 2.0 << centre;
        QTest::newRow("opening past the maximum stops at 20x")
            << 1.0 << 50.0 << 0 << QPointF(0, 0) << 20.0 << QPointF();
        QTest::newRow("opening below 1x stays at 1x") << 1.0 << 0.2 << 0 << centre << 1.0 << QPointF();
    }
    void doubleTapAndOpeningZoom()
    {
        QFETCH(qreal, pinchFirst);
        QFETCH(qreal, openAt);
        QFETCH(int, taps);
        QFETCH(QPointF, anchor);
        QFETCH(qreal, zoom);
        QFETCH(QPointF, offset);

        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        if (pinchFirst != 1.0)
            pinch(controller, pinchFirst);
        if (openAt != 1.0)
            controller.zoomTo(openAt, anchor);
        for (int tap = 0; tap < taps; ++tap)
            controller.doubleTap(anchor);
        QVERIFY2(near(controller.zoomScale(), zoom), qPrintable(QString::number(controller.zoomScale())));
        QVERIFY(near(controller.renderScale(), zoom));
        QVERIFY2(near(controller.contentOffset(), offset),
                 qPrintable(QStringLiteral("%1,%2")
                                .arg(controller.contentOffset().x())
                                .arg(controller.contentOffset().y())));
        QCOMPARE(controller.isZoomed(), zoom > 1.0);
    }

    void doubleTapWaitsForARunningPinch()
    {
        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        controller.beginZoom(centre);
        controller.updateZoom(2.0, centre);
        controller.doubleTap(centre);
        QVERIFY(near(controller.zoomScale(), 2.0));
        controller.endZoom();
        QVERIFY(near(controller.zoomScale(), 2.0));
    }

    void aSmallerViewportKeepsTheZoomAndTheOffsetInside()
    {
        ZoomableScrollController controller;
        controller.setViewportSize(viewport);
        pinch(controller, 2.0, QPointF(400, 800));
        QVERIFY(near(controller.contentOffset(), QPointF(400, 800)));
        controller.setViewportSize(QSizeF(800, 400));
        QCOMPARE(controller.zoomScale(), 2.0);
        QVERIFY(near(controller.contentOffset(), QPointF(400, 400)));
    }

    // Pages are drawn no finer than the picture's own pixels and never on a texture too large.
    void textureSize_data()
    {
        QTest::addColumn<qreal>("renderScale");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("texture");

        QTest::newRow("fitted") << 1.0 << QSize(1000, 1000) << QSize(400, 800);
        QTest::newRow("zoomed within the picture's pixels") << 2.0 << QSize(1000, 1000) << QSize(800, 1600);
        QTest::newRow("zoomed past the picture's pixels") << 4.0 << QSize(1000, 1000) << QSize(1000, 2000);
        QTest::newRow("a small picture is drawn at the viewport size")
            << 8.0 << QSize(100, 100) << QSize(400, 800);
        QTest::newRow("the longest side is capped") << 20.0 << QSize(10000, 10000) << QSize(1024, 2048);
        QTest::newRow("no picture yet") << 3.0 << QSize() << QSize(1024, 2048);
        QTest::newRow("a bouncing zoom below 1x draws at 1x") << 0.5 << QSize(1000, 1000) << QSize(400, 800);
    }
    void textureSize()
    {
        QFETCH(qreal, renderScale);
        QFETCH(QSize, picture);
        QFETCH(QSize, texture);
        QCOMPARE(ZoomableScrollController::textureSize(viewport, renderScale, picture), texture);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestZoomableScrollController)
#include "tst_ZoomableScrollController.moc"
