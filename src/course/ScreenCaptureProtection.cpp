#include "course/ScreenCaptureProtection.h"

#include "app/CaptureGuard.h"
#include "app/ScreenshotAndRecordingMonitor.h"

ScreenCaptureProtection::ScreenCaptureProtection(QObject *parent)
    : ScreenCaptureProtection(nullptr, 1000, parent)
{
}

ScreenCaptureProtection::ScreenCaptureProtection(CaptureGuard *guard, int pollMilliseconds, QObject *parent)
    : QObject(parent), m_monitor(new ScreenshotAndRecordingMonitor(guard, pollMilliseconds, this))
{
    // The protection raises its own alerts; the monitor only reports.
    m_monitor->setIsAlertNeeded(false);
    connect(m_monitor, &ScreenshotAndRecordingMonitor::screenshotTaken, this,
            [this] { setShowScreenshotAlert(true); });
    connect(m_monitor, &ScreenshotAndRecordingMonitor::isRecordingChanged, this,
            &ScreenCaptureProtection::captureStateChanged);
}

ScreenCaptureProtection::~ScreenCaptureProtection() = default;

bool ScreenCaptureProtection::capturedNow()
{
    return CaptureGuard::shared().isCaptured();
}

// The three texts in the app's language; the English ones are the texts the protector was given.
QString ScreenCaptureProtection::screenshotAlertMessage() const
{
    //% "Taking screenshots of this content is not permitted."
    return qtTrId("screenshotNotPermittedMessage");
}

QString ScreenCaptureProtection::recordingStartAlertMessage() const
{
    //% "Screen recording has been detected. The content will be hidden to protect sensitive information."
    return qtTrId("screenRecordingHidesContentMessage");
}

QString ScreenCaptureProtection::recordingOverlayText() const
{
    //% "RECORDING ACTIVE\nContent Hidden"
    return qtTrId("recordingActiveContentHidden");
}

void ScreenCaptureProtection::setIsRecording(bool recording)
{
    if (recording == m_isRecording)
        return;
    m_isRecording = recording;
    emit isRecordingChanged();
}

void ScreenCaptureProtection::setShowScreenshotAlert(bool show)
{
    if (show == m_showScreenshotAlert)
        return;
    m_showScreenshotAlert = show;
    emit showScreenshotAlertChanged();
}

void ScreenCaptureProtection::setShowRecordingAlert(bool show)
{
    if (show == m_showRecordingAlert)
        return;
    m_showRecordingAlert = show;
    emit showRecordingAlertChanged();
}

void ScreenCaptureProtection::setRecordingAlertShownThisSession(bool shown)
{
    if (shown == m_recordingAlertShownThisSession)
        return;
    m_recordingAlertShownThisSession = shown;
    emit recordingAlertShownThisSessionChanged();
}

void ScreenCaptureProtection::startRecordingAlert()
{
    setShowRecordingAlert(true);
    setRecordingAlertShownThisSession(true);
}

void ScreenCaptureProtection::shown()
{
    m_monitor->startMonitoringScreenshots();
    m_monitor->startMonitoringScreenRecording();
    if (m_monitor->isRecording()) {
        setIsRecording(true);
        if (!m_recordingAlertShownThisSession)
            startRecordingAlert();
    } else {
        setIsRecording(false);
        setRecordingAlertShownThisSession(false);
    }
}

void ScreenCaptureProtection::hidden()
{
    m_monitor->stopMonitoringScreenshots();
    m_monitor->stopMonitoringScreenRecording();
}

void ScreenCaptureProtection::captureStateChanged()
{
    if (m_monitor->isRecording()) {
        if (m_isRecording)
            return;
        setIsRecording(true);
        startRecordingAlert();
    } else if (m_isRecording) {
        setIsRecording(false);
        setRecordingAlertShownThisSession(false);
    }
}
