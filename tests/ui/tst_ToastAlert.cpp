#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "base/Clock.h"
#include "ui/Theme.h"
#include "ui/ToastTiming.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The app's toast on the manual clock: the delay before it shows, the time it stays, a tap, the owner
// lowering its flag, and timers of an earlier showing that must not end a later one. Then the banner
// itself: its colours, its picture and where it sits.
class TestToastAlert : public QObject {
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;

    QQmlEngine m_engine;
    QQuickWindow m_window;

    // A ToastAlert with these properties in a 390 × 400 window.
    std::unique_ptr<QQuickItem> showToast(const QVariantMap &properties)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Velmora\nToastAlert {}\n",
                          QUrl(QStringLiteral("qrc:/toast-test/Toast.qml")));
        std::unique_ptr<QQuickItem> toast(
            qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        if (!toast) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        toast->setParentItem(m_window.contentItem());
        toast->setWidth(300);
        m_window.resize(390, 400);
        m_window.show();
        return toast;
    }

private slots:
    void initTestCase() { m_engine.addImportPath(QStringLiteral("qrc:/")); }

    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
        m_sharedClock = std::make_unique<SharedOverride<Clock>>(*m_clock);
    }

    void cleanup()
    {
        m_sharedClock.reset();
        m_clock.reset();
    }

    void showsAfterItsDelayAndStaysItsTime_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("duration");
        QTest::newRow("at once, 2.0 s") << 0 << 2000;
        QTest::newRow("after 1.0 s, 2.0 s") << 1000 << 2000;
        QTest::newRow("after 0.5 s, 3.0 s") << 500 << 3000;
    }
    void showsAfterItsDelayAndStaysItsTime()
    {
        QFETCH(int, delay);
        QFETCH(int, duration);
        ToastTiming toast;
        toast.setDelay(delay);
        toast.setDuration(duration);
        QSignalSpy dismissed(&toast, &ToastTiming::dismissed);

        toast.present();
        QCOMPARE(toast.shown(), delay == 0);
        QCOMPARE(toast.pending(), delay > 0);
        if (delay > 0) {
            m_clock->advance(delay - 1);
            QVERIFY(!toast.shown());
            m_clock->advance(1);
        }
        QVERIFY(toast.shown());
        QVERIFY(!toast.pending());
        m_clock->advance(duration - 1);
        QVERIFY(toast.shown());
        QCOMPARE(dismissed.count(), 0);
        m_clock->advance(1);
        QVERIFY(!toast.shown());
        QCOMPARE(dismissed.count(), 1);
        QCOMPARE(m_clock->pendingTimers(), 0);
    }

    void raisingAgainWhileWaitingOrShownChangesNothing()
    {
        ToastTiming toast;
        toast.setDelay(1000);
        QSignalSpy dismissed(&toast, &ToastTiming::dismissed);
        toast.present();
        m_clock->advance(600);
        toast.present();
        m_clock->advance(400);
        QVERIFY(toast.shown());
        m_clock->advance(1500);
        toast.present();
        m_clock->advance(500);
        QVERIFY(!toast.shown());
        QCOMPARE(dismissed.count(), 1);
    }

    // The tap ends the toast at once; its own timer, still waiting, must not end the next showing.
    void aTapEndsItAndItsOldTimerLeavesTheNextShowingAlone()
    {
        ToastTiming toast;
        QSignalSpy dismissed(&toast, &ToastTiming::dismissed);
        toast.present();
        m_clock->advance(1500);
        toast.finish();
        QVERIFY(!toast.shown());
        QCOMPARE(dismissed.count(), 1);

        toast.present();
        m_clock->advance(600); // the first showing's timer comes due here
        QVERIFY(toast.shown());
        QCOMPARE(dismissed.count(), 1);
        m_clock->advance(1400);
        QVERIFY(!toast.shown());
        QCOMPARE(dismissed.count(), 2);
        // A tap on a toast that is not shown does nothing.
        toast.finish();
        QCOMPARE(dismissed.count(), 2);
    }

    void loweringTheFlagEndsItWithoutAReport_andTheDelayNeverShowsIt()
    {
        ToastTiming toast;
        toast.setDelay(1000);
        QSignalSpy dismissed(&toast, &ToastTiming::dismissed);
        toast.present();
        m_clock->advance(500);
        toast.cancel();
        m_clock->advance(5000);
        QVERIFY(!toast.shown());
        QVERIFY(!toast.pending());
        QCOMPARE(dismissed.count(), 0);
    }

    void itsTimersEndWithIt()
    {
        auto toast = std::make_unique<ToastTiming>();
        toast->setDelay(1000);
        toast->present();
        toast.reset();
        m_clock->advance(5000);
        QCOMPARE(m_clock->pendingTimers(), 0);
    }

    // The banner takes its times from the clock: nothing shows before the delay, and it goes by itself.
    void theBannerFollowsTheClock_andATapDismissesIt()
    {
        auto toast = showToast({{QStringLiteral("text"), QStringLiteral("Copied")},
                                {QStringLiteral("delay"), 1000},
                                {QStringLiteral("duration"), 2000}});
        QVERIFY(toast);
        QSignalSpy dismissed(toast.get(), SIGNAL(dismissed()));
        toast->setProperty("isPresented", true);
        QVERIFY(!toast->isVisible());
        m_clock->advance(1000);
        QVERIFY(toast->isVisible());
        m_clock->advance(2000);
        QVERIFY(!toast->isVisible());
        QCOMPARE(dismissed.count(), 1);

        // The owner lowers and raises its flag again; a tap on the banner ends it early.
        toast->setProperty("isPresented", false);
        toast->setProperty("isPresented", true);
        m_clock->advance(1000);
        QVERIFY(toast->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        QQuickItem *banner = toast->findChild<QQuickItem *>(QStringLiteral("banner"));
        QTest::mouseClick(&m_window, Qt::LeftButton, {},
                          banner->mapToScene(QPointF(banner->width() / 2, banner->height() / 2)).toPoint());
        QTRY_VERIFY(!toast->isVisible());
        QCOMPARE(dismissed.count(), 2);
    }

    void colourByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("background");
        const Theme theme;
        QTest::newRow("neutral") << QStringLiteral("neutral") << theme.neutralsBase1();
        QTest::newRow("success") << QStringLiteral("success") << theme.success();
        QTest::newRow("failure") << QStringLiteral("failure") << theme.error();
    }
    void colourByKind()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, background);
        auto toast = showToast({{QStringLiteral("text"), QStringLiteral("Saved")},
                                {QStringLiteral("kind"), kind},
                                {QStringLiteral("isPresented"), true}});
        QVERIFY(toast);
        QQuickItem *banner = toast->findChild<QQuickItem *>(QStringLiteral("banner"));
        QCOMPARE(banner->property("color").value<QColor>(), background);
        QCOMPARE(
            toast->findChild<QQuickItem *>(QStringLiteral("toastText"))->property("color").value<QColor>(),
            Theme().neutralsBase0());
    }

    void aPictureTakesRoomBeforeTheText()
    {
        auto plain = showToast(
            {{QStringLiteral("text"), QStringLiteral("Saved")}, {QStringLiteral("isPresented"), true}});
        QQuickItem *plainText = plain->findChild<QQuickItem *>(QStringLiteral("toastText"));
        QVERIFY(!plain->findChild<QQuickItem *>(QStringLiteral("toastIcon"))->isVisible());
        QCOMPARE(plainText->x(), 0.0);

        auto withIcon = showToast({{QStringLiteral("text"), QStringLiteral("Saved")},
                                   {QStringLiteral("icon"), QStringLiteral("close")},
                                   {QStringLiteral("isPresented"), true}});
        QVERIFY(withIcon->findChild<QQuickItem *>(QStringLiteral("toastIcon"))->isVisible());
        QVERIFY(withIcon->findChild<QQuickItem *>(QStringLiteral("toastText"))->x() >= 20);
    }

    void position_data()
    {
        QTest::addColumn<QString>("position");
        QTest::newRow("top") << QStringLiteral("top");
        QTest::newRow("bottom") << QStringLiteral("bottom");
    }
    void position()
    {
        QFETCH(QString, position);
        QQuickItem area;
        area.setParentItem(m_window.contentItem());
        area.setSize(QSizeF(390, 400));
        auto toast = showToast({{QStringLiteral("text"), QStringLiteral("Saved")},
                                {QStringLiteral("position"), position},
                                {QStringLiteral("isPresented"), true}});
        toast->setParentItem(&area);
        QCOMPARE(toast->x(), (390 - toast->width()) / 2);
        if (position == QLatin1String("top"))
            QCOMPARE(toast->y(), 16.0);
        else
            QCOMPARE(toast->y(), 400 - toast->height() - 16);
        toast->setParentItem(nullptr);
    }
};

VELMORA_TEST_MAIN(TestToastAlert)
#include "tst_ToastAlert.moc"
