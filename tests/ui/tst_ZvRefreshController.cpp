#include "TestMain.h"
#include "ui/ZvRefreshController.h"

#include <QtTest>

namespace {

// Reports one pull distance and lets the queued handling run.
void pull(ZvRefreshController &controller, qreal distance)
{
    controller.reportPositions(100 + distance, 100);
    QCoreApplication::processEvents();
}

} // namespace

class TestZvRefreshController : public QObject {
    Q_OBJECT

private slots:
    void startsWaitingWithTheBandHidden()
    {
        const ZvRefreshController controller;
        QCOMPARE(controller.offset(), 50.0);
        QCOMPARE(controller.state(), ZvRefreshState::waiting);
        QVERIFY(!controller.isAnimating());
        QVERIFY(controller.hidesWhenStopped());
        QCOMPARE(controller.contentOffset(), 0.0);
        QCOMPARE(controller.bandOffset(), -50.0);
    }

    // Each row: the pull distances reported one after the other, then the state and refresh count.
    void transitions_data()
    {
        QTest::addColumn<QList<qreal>>("distances");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("exactly the threshold") << QList<qreal>{50} << int(ZvRefreshState::waiting) << 0;
        QTest::newRow("one point more primes") << QList<qreal>{51} << int(ZvRefreshState::primed) << 0;
        QTest::newRow("held beyond stays primed")
            << QList<qreal>{51, 80, 120} << int(ZvRefreshState::primed) << 0;
        QTest::newRow("back to the threshold changes nothing")
            << QList<qreal>{51, 50} << int(ZvRefreshState::primed) << 0;
        QTest::newRow("below the threshold refreshes")
            << QList<qreal>{51, 49} << int(ZvRefreshState::loading) << 1;
        QTest::newRow("released to rest") << QList<qreal>{70, 0} << int(ZvRefreshState::loading) << 1;
        QTest::newRow("pulls while loading are ignored")
            << QList<qreal>{70, 0, 90, 10, 90, 0} << int(ZvRefreshState::loading) << 1;
        QTest::newRow("scrolling up never primes")
            << QList<qreal>{-200, -10, 0} << int(ZvRefreshState::waiting) << 0;
    }
    void transitions()
    {
        QFETCH(QList<qreal>, distances);
        QFETCH(int, state);
        QFETCH(int, refreshes);
        int started = 0;
        ZvRefreshController controller(50, [&](std::function<void()>) { ++started; });
        for (const qreal distance : distances)
            pull(controller, distance);
        QCOMPARE(int(controller.state()), state);
        QCOMPARE(started, refreshes);
    }

    void doneEndsTheRefresh()
    {
        std::function<void()> done;
        ZvRefreshController controller(50, [&](std::function<void()> callback) { done = callback; });
        QSignalSpy refresh(&controller, &ZvRefreshController::refresh);
        pull(controller, 60);
        QVERIFY(!controller.hidesWhenStopped());
        QVERIFY(!controller.isAnimating());
        pull(controller, 20);
        QCOMPARE(refresh.size(), 1);
        QVERIFY(controller.isAnimating());
        QCOMPARE(controller.contentOffset(), 50.0);
        QCOMPARE(controller.bandOffset(), 0.0);

        done();
        QCOMPARE(controller.state(), ZvRefreshState::waiting);
        QCOMPARE(controller.contentOffset(), 0.0);
        pull(controller, 60);
        pull(controller, 0);
        QCOMPARE(refresh.size(), 2);
    }

    void doneInsideTheCallbackGoesStraightBack()
    {
        ZvRefreshController controller(50, [](std::function<void()> done) { done(); });
        QSignalSpy changes(&controller, &ZvRefreshController::stateChanged);
        pull(controller, 60);
        pull(controller, 0);
        QCOMPARE(controller.state(), ZvRefreshState::waiting);
        QCOMPARE(changes.size(), 3); // primed, loading, waiting
    }

    void withoutDoneTheRefreshNeverEnds()
    {
        ZvRefreshController controller(50, [](std::function<void()>) {});
        pull(controller, 60);
        pull(controller, 0);
        for (int i = 0; i < 5; ++i)
            pull(controller, i % 2 ? 100 : 0);
        QCOMPARE(controller.state(), ZvRefreshState::loading);
    }

    // A done callback from an earlier refresh does not end a later one.
    void aLateDoneBelongsToItsOwnRefresh()
    {
        QList<std::function<void()>> dones;
        ZvRefreshController controller(50, [&](std::function<void()> done) { dones.append(done); });
        pull(controller, 60);
        pull(controller, 0);
        dones.at(0)();
        pull(controller, 60);
        pull(controller, 0);
        dones.at(0)();
        QCOMPARE(controller.state(), ZvRefreshState::loading);
        dones.at(1)();
        QCOMPARE(controller.state(), ZvRefreshState::waiting);
    }

    // Reports are handled after the current turn, in order, each against the state it finds.
    void queuedReportsAreHandledInOrder()
    {
        int started = 0;
        ZvRefreshController controller(50, [&](std::function<void()>) { ++started; });
        controller.reportPositions(160, 100);
        QCOMPARE(controller.state(), ZvRefreshState::waiting);
        controller.reportPositions(110, 100);
        controller.reportPositions(170, 100);
        controller.reportPositions(100, 100);
        QCoreApplication::processEvents();
        QCOMPARE(controller.state(), ZvRefreshState::loading);
        QCOMPARE(started, 1);
    }

    void pullDistanceUsesTheFirstMarkerOfEachKind_data()
    {
        QTest::addColumn<QList<ZvPosition>>("positions");
        QTest::addColumn<qreal>("distance");
        QTest::newRow("both") << QList<ZvPosition>{{ZvPositionType::fixed, 100},
                                                   {ZvPositionType::moving, 164}}
                              << qreal(64);
        QTest::newRow("first of each") << QList<ZvPosition>{{ZvPositionType::moving, 90},
                                                            {ZvPositionType::moving, 500},
                                                            {ZvPositionType::fixed, 20},
                                                            {ZvPositionType::fixed, 0}}
                                       << qreal(70);
        QTest::newRow("no fixed marker") << QList<ZvPosition>{{ZvPositionType::moving, 30}} << qreal(30);
        QTest::newRow("none") << QList<ZvPosition>{} << qreal(0);
    }
    void pullDistanceUsesTheFirstMarkerOfEachKind()
    {
        QFETCH(QList<ZvPosition>, positions);
        QFETCH(qreal, distance);
        QCOMPARE(ZvRefreshController::pullDistance(positions), distance);
    }

    void screensCanAnswerTheSignal()
    {
        ZvRefreshController controller;
        connect(&controller, &ZvRefreshController::refresh, &controller, &ZvRefreshController::done,
                Qt::QueuedConnection);
        pull(controller, 60);
        pull(controller, 0);
        QCOMPARE(controller.state(), ZvRefreshState::loading);
        QTRY_COMPARE(controller.state(), ZvRefreshState::waiting);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestZvRefreshController)
#include "tst_ZvRefreshController.moc"
