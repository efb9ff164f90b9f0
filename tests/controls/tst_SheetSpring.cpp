// The spring the topic page's sheets come in with (response 0.15 s, damping fraction 0.85): its
// motion at rest and at the start, the small overshoot a damping fraction below 1 gives, the time it
// settles in and the critically damped case that never overshoots.

#include "TestMain.h"
#include "controls/SheetSpring.h"

#include <QtTest>

#include <cmath>

class tst_SheetSpring : public QObject {
    Q_OBJECT

private slots:
    void theSheetsSpring()
    {
        SheetSpring spring;
        QCOMPARE(spring.response(), 0.15);
        QCOMPARE(spring.dampingFraction(), 0.85);
        // It settles (within a thousandth of the travel) in a little over a fifth of a second.
        QCOMPARE(spring.durationMs(), 213);
        QCOMPARE(spring.progressAt(0), 0.0);
        QCOMPARE(spring.progressAt(spring.durationMs()), 1.0);
        QCOMPARE(spring.progressAt(5000), 1.0);
    }

    void motion_data()
    {
        QTest::addColumn<double>("dampingFraction");
        QTest::addColumn<double>("halfwayBy");
        QTest::addColumn<double>("peak");
        QTest::newRow("0.85: a slight overshoot") << 0.85 << 0.05 << 1.006;
        QTest::newRow("1: none") << 1.0 << 0.05 << 1.0;
        QTest::newRow("0.5: a bouncier one") << 0.5 << 0.04 << 1.163;
    }
    void motion()
    {
        QFETCH(double, dampingFraction);
        QFETCH(double, halfwayBy);
        QFETCH(double, peak);
        const double response = 0.15;
        double highest = 0;
        double halfway = -1;
        for (double t = 0; t <= 1.0; t += 0.0005) {
            const double x = SheetSpring::progress(t, response, dampingFraction);
            QVERIFY2(x >= 0, qPrintable(QString::number(t)));
            highest = std::max(highest, x);
            if (halfway < 0 && x >= 0.5)
                halfway = t;
        }
        QVERIFY2(halfway > 0 && halfway <= halfwayBy, qPrintable(QString::number(halfway)));
        QVERIFY2(std::abs(highest - peak) < 0.005, qPrintable(QString::number(highest, 'f', 4)));
        // Settled from its settle time on.
        const double settle = SheetSpring::settleSeconds(response, dampingFraction);
        for (double t = settle; t <= settle + 0.5; t += 0.001)
            QVERIFY(std::abs(1.0 - SheetSpring::progress(t, response, dampingFraction)) <=
                    SheetSpring::settledWithin);
    }

    void aSpringWithoutResponseIsAtRest()
    {
        QCOMPARE(SheetSpring::progress(0, 0, 0.85), 1.0);
        QCOMPARE(SheetSpring::settleSeconds(0, 0.85), 0.0);
        SheetSpring spring;
        spring.setDampingFraction(0);
        // Undamped: cut after ten swings.
        QCOMPARE(spring.durationMs(), 1500);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_SheetSpring)
#include "tst_SheetSpring.moc"
