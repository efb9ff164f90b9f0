#include "app/ScreenshotAndRecordingMonitor.h"

#include "app/CaptureGuard.h"
#include "base/LocalizationManager.h"

ScreenshotAndRecordingMonitor::ScreenshotAndRecordingMonitor(QObject *parent)
    : ScreenshotAndRecordingMonitor(nullptr, 1000, parent)
{
}

ScreenshotAndRecordingMonitor::ScreenshotAndRecordingMonitor(CaptureGuard *guard, int pollMilliseconds,
                                                             QObject *parent)
    : QObject(parent), m_guard(guard), m_pollMilliseconds(pollMilliseconds)
{
}

ScreenshotAndRecordingMonitor::~ScreenshotAndRecordingMonitor()
{
    QObject::disconnect(m_screenshotObserver);
}

CaptureGuard &ScreenshotAndRecordingMonitor::guard() const
{
    return m_guard ? *m_guard : CaptureGuard::shared();
}

bool ScreenshotAndRecordingMonitor::canBlockCapture() const
{
    return guard().canBlockCapture();
}

void ScreenshotAndRecordingMonitor::setShowAlert(bool show)
{
    m_showAlert = show;
    emit showAlertChanged();
}

void ScreenshotAndRecordingMonitor::setIsAlertNeeded(bool needed)
{
    if (needed == m_isAlertNeeded)
        return;
    m_isAlertNeeded = needed;
    emit isAlertNeededChanged();
}

void ScreenshotAndRecordingMonitor::raise(const char *messageKey)
{
    if (!m_isAlertNeeded)
        return;
    m_alertMessage = localized(QString::fromLatin1(messageKey));
    emit alertMessageChanged();
    setShowAlert(true);
}

void ScreenshotAndRecordingMonitor::startMonitoringScreenshots()
{
    if (m_screenshotObserver)
        return;
    CaptureGuard &capture = guard();
    capture.protectedContentShown();
    m_screenshotObserver = connect(&capture, &CaptureGuard::screenshotTaken, this, [this] {
        emit screenshotTaken();
        raise(QT_TRID_NOOP("screenShotBlockedMessage"));
    });
    emit monitoringChanged();
}

void ScreenshotAndRecordingMonitor::stopMonitoringScreenshots()
{
    if (!m_screenshotObserver)
        return;
    QObject::disconnect(m_screenshotObserver);
    m_screenshotObserver = {};
    emit monitoringChanged();
}

void ScreenshotAndRecordingMonitor::startMonitoringScreenRecording()
{
    if (m_screenRecordingTimer)
        return;
    guard().protectedContentShown();
    m_screenRecordingTimer = std::make_unique<QTimer>();
    m_screenRecordingTimer->setInterval(m_pollMilliseconds);
    connect(m_screenRecordingTimer.get(), &QTimer::timeout, this,
            &ScreenshotAndRecordingMonitor::pollScreenRecording);
    m_screenRecordingTimer->start();
    setIsRecording(guard().isCaptured());
    emit monitoringChanged();
}

void ScreenshotAndRecordingMonitor::stopMonitoringScreenRecording()
{
    if (!m_screenRecordingTimer)
        return;
    m_screenRecordingTimer.reset();
    emit monitoringChanged();
}

void ScreenshotAndRecordingMonitor::setIsRecording(bool recording)
{
    if (recording == m_isRecording)
        return;
    m_isRecording = recording;
    emit isRecordingChanged();
}

void ScreenshotAndRecordingMonitor::pollScreenRecording()
{
    setIsRecording(guard().isCaptured());
    if (guard().isCaptured())
        raise(QT_TRID_NOOP("screenRecordBlockedMessage"));
}
