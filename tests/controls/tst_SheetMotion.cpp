// A sheet's way in and out on its spring, on the test's own clock: in and out each settle where they
// go; the sheet stays present while it leaves; a turn while it moves starts from where it is, with no
// jump, blends in over a quarter of a second and then runs on as the new motion alone; a turn at rest
// does not blend; without a spring it is in place or gone at once. On the object's own clock, it
// settles as frames come.

#include "TestMain.h"
#include "controls/SheetMotion.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

class tst_SheetMotion : public QObject {
    Q_OBJECT

    SheetSpring m_spring;

    static constexpr double settleMs = 213;
    static constexpr double blendMs = 250;

private slots:
    void inAndOutSettleWhereTheyGo()
    {
        SheetMotion motion;
        motion.setSpring(&m_spring);
        motion.advanceTo(0);
        QCOMPARE(motion.offset(), 1.0);
        QVERIFY(!motion.present());
        QSignalSpy present(&motion, &SheetMotion::presentChanged);

        motion.setShownAt(true, 1000);
        QVERIFY(motion.present());
        QVERIFY(motion.running());
        QCOMPARE(motion.offset(), 1.0);
        motion.advanceTo(1000 + 50);
        QVERIFY(motion.offset() > 0 && motion.offset() < 0.6);
        motion.advanceTo(1000 + settleMs);
        QCOMPARE(motion.offset(), 0.0);
        QVERIFY(!motion.running());
        QCOMPARE(present.size(), 1);

        // Leaving: present until it has gone below the edge.
        motion.setShownAt(false, 2000);
        QVERIFY(motion.present());
        QVERIFY(motion.running());
        motion.advanceTo(2000 + 100);
        QVERIFY(motion.present());
        QVERIFY(motion.offset() > 0.5 && motion.offset() < 1.0);
        motion.advanceTo(2000 + settleMs);
        QCOMPARE(motion.offset(), 1.0);
        QVERIFY(!motion.running());
        QVERIFY(!motion.present());
        QCOMPARE(present.size(), 2);
    }

    // Closed while it still comes in: it turns where it is, blends, then runs as the way out alone.
    void aTurnWhileMovingBlendsFromWhereItIs_data()
    {
        QTest::addColumn<double>("turnAfterMs");
        QTest::newRow("early in the way in") << 30.0;
        QTest::newRow("halfway") << 60.0;
        QTest::newRow("nearly in place") << 180.0;
    }
    void aTurnWhileMovingBlendsFromWhereItIs()
    {
        QFETCH(double, turnAfterMs);
        SheetMotion motion;
        motion.setSpring(&m_spring);
        motion.setShownAt(true, 0);
        motion.advanceTo(turnAfterMs - 1);
        const double justBefore = motion.offset();
        motion.advanceTo(turnAfterMs);
        const double atTurn = motion.offset();
        motion.setShownAt(false, turnAfterMs);
        // No jump at the turn, and the frame after it carries on from there.
        QCOMPARE(motion.offset(), atTurn);
        motion.advanceTo(turnAfterMs + 1);
        QVERIFY2(std::abs(motion.offset() - atTurn) <= std::abs(atTurn - justBefore) + 0.02,
                 qPrintable(QStringLiteral("%1 then %2").arg(atTurn).arg(motion.offset())));
        // The blend runs its quarter of a second before the motion may rest.
        QCOMPARE(motion.restsAtMs(), turnAfterMs + blendMs);
        double previous = motion.offset();
        double largestStep = 0;
        for (double t = turnAfterMs + 2; t < turnAfterMs + blendMs; t += 1) {
            motion.advanceTo(t);
            QVERIFY(motion.present());
            largestStep = std::max(largestStep, std::abs(motion.offset() - previous));
            previous = motion.offset();
        }
        // No frame of a millisecond moves it by more than a twentieth of its height.
        QVERIFY2(largestStep < 0.05, qPrintable(QString::number(largestStep)));
        // After the blend the way out alone remains: from where it turned to below the edge.
        motion.advanceTo(turnAfterMs + blendMs);
        QCOMPARE(motion.offset(), 1.0);
        QVERIFY(!motion.present());
    }

    // Shown again while it leaves: it comes back from where it is and ends in place.
    void shownAgainWhileLeavingComesBack()
    {
        SheetMotion motion;
        motion.setSpring(&m_spring);
        motion.setShownAt(true, 0);
        motion.advanceTo(settleMs);
        motion.setShownAt(false, 500);
        motion.advanceTo(560);
        const double atTurn = motion.offset();
        QVERIFY(atTurn > 0.2 && atTurn < 1.0);
        motion.setShownAt(true, 560);
        QCOMPARE(motion.offset(), atTurn);
        QSignalSpy present(&motion, &SheetMotion::presentChanged);
        for (double t = 561; t < 560 + blendMs; t += 10) {
            motion.advanceTo(t);
            QVERIFY(motion.offset() < 1.0);
        }
        motion.advanceTo(560 + blendMs);
        QCOMPARE(motion.offset(), 0.0);
        QVERIFY(!motion.running());
        QVERIFY(motion.present());
        QCOMPARE(present.size(), 0);
    }

    // A turn at rest is a motion of its own, with no blend: it rests after the spring's time.
    void aTurnAtRestDoesNotBlend()
    {
        SheetMotion motion;
        motion.setSpring(&m_spring);
        motion.setShownAt(true, 0);
        motion.advanceTo(400);
        motion.setShownAt(false, 400);
        QCOMPARE(motion.restsAtMs(), 400 + settleMs);
    }

    void withoutASpringItIsThereAtOnce()
    {
        SheetMotion motion;
        motion.setShownAt(true, 10);
        QCOMPARE(motion.offset(), 0.0);
        QVERIFY(!motion.running());
        QVERIFY(motion.present());
        motion.setShownAt(false, 11);
        QCOMPARE(motion.offset(), 1.0);
        QVERIFY(!motion.present());
    }

    // On its own clock the sheet comes in and rests as frames come, then leaves and is gone.
    void itsOwnClockDrivesIt()
    {
        SheetMotion motion;
        motion.setSpring(&m_spring);
        motion.setShown(true);
        QVERIFY(motion.running());
        QTRY_VERIFY(!motion.running());
        QCOMPARE(motion.offset(), 0.0);
        motion.setShown(false);
        QVERIFY(motion.present());
        QTRY_VERIFY(!motion.present());
        QCOMPARE(motion.offset(), 1.0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_SheetMotion)
#include "tst_SheetMotion.moc"
