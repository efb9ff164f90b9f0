#include "SimulatedCaptureGuard.h"
#include "TestMain.h"
#include "app/CaptureGuard.h"
#include "app/ScreenshotAndRecordingMonitor.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"

#include <QtTest>

// The poll runs every 10 ms here; the app's is 1 s.
class tst_CaptureMonitor : public QObject {
    Q_OBJECT

    static constexpr int poll = 10;

private slots:
    void aScreenshotRaisesTheScreenshotWarning()
    {
        SimulatedCaptureGuard guard;
        ScreenshotAndRecordingMonitor monitor(&guard, poll);
        monitor.startMonitoringScreenshots();
        guard.takeScreenshot();
        QCOMPARE(monitor.showAlert(), true);
        QCOMPARE(monitor.alertMessage(), localized(QStringLiteral("screenShotBlockedMessage")));
    }

    void aRecordingRaisesTheRecordingWarningUntilItEnds()
    {
        SimulatedCaptureGuard guard;
        ScreenshotAndRecordingMonitor monitor(&guard, poll);
        monitor.startMonitoringScreenRecording();
        guard.setRecording(true);
        QTRY_COMPARE(monitor.showAlert(), true);
        QCOMPARE(monitor.alertMessage(), localized(QStringLiteral("screenRecordBlockedMessage")));

        // Dismissed while the recording goes on: it comes back.
        monitor.setShowAlert(false);
        QTRY_COMPARE(monitor.showAlert(), true);

        guard.setRecording(false);
        monitor.setShowAlert(false);
        QTest::qWait(5 * poll);
        QCOMPARE(monitor.showAlert(), false);
    }

    void noWarningWhenNoneIsWanted()
    {
        SimulatedCaptureGuard guard;
        ScreenshotAndRecordingMonitor monitor(&guard, poll);
        monitor.setIsAlertNeeded(false);
        monitor.startMonitoringScreenshots();
        monitor.startMonitoringScreenRecording();
        QSignalSpy shows(&monitor, &ScreenshotAndRecordingMonitor::showAlertChanged);
        guard.takeScreenshot();
        guard.setRecording(true);
        QTest::qWait(5 * poll);
        QCOMPARE(shows.count(), 0);
        QCOMPARE(monitor.alertMessage(), QString());
    }

    void stoppingEndsBothDetections()
    {
        SimulatedCaptureGuard guard;
        ScreenshotAndRecordingMonitor monitor(&guard, poll);
        // A stop without a start does nothing.
        monitor.stopMonitoringScreenshots();
        monitor.stopMonitoringScreenRecording();

        monitor.startMonitoringScreenshots();
        monitor.startMonitoringScreenRecording();
        monitor.startMonitoringScreenRecording();
        monitor.stopMonitoringScreenshots();
        monitor.stopMonitoringScreenRecording();
        QVERIFY(!monitor.monitoringScreenshots());
        QVERIFY(!monitor.monitoringScreenRecording());

        QSignalSpy shows(&monitor, &ScreenshotAndRecordingMonitor::showAlertChanged);
        guard.takeScreenshot();
        guard.setRecording(true);
        QTest::qWait(5 * poll);
        QCOMPARE(shows.count(), 0);
    }

    void aMonitorThatIsGoneHearsNothing()
    {
        SimulatedCaptureGuard guard;
        {
            ScreenshotAndRecordingMonitor monitor(&guard, poll);
            monitor.startMonitoringScreenshots();
            monitor.startMonitoringScreenRecording();
        }
        QCOMPARE(guard.screenshotListeners(), 0);
        guard.takeScreenshot();
    }

    // The desktop can neither see nor stop a capture, says so once, and never raises a warning.
    void theDesktopGuardSaysWhatItCannotDo()
    {
        QStringList log;
        Console::setSink([&](const QString &line) { log.append(line); });
        DesktopCaptureGuard guard;
        QVERIFY(!guard.canDetectCapture());
        QVERIFY(!guard.canBlockCapture());
        ScreenshotAndRecordingMonitor first(&guard, poll);
        ScreenshotAndRecordingMonitor second(&guard, poll);
        first.startMonitoringScreenshots();
        first.startMonitoringScreenRecording();
        second.startMonitoringScreenshots();
        QTest::qWait(5 * poll);
        Console::setSink({});
        QCOMPARE(log.filter(QStringLiteral("can neither detect nor block")).size(), 1);
        QCOMPARE(first.showAlert(), false);
        QCOMPARE(first.canBlockCapture(), false);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_CaptureMonitor)
#include "tst_CaptureMonitor.moc"
