#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class CaptureGuard;

// Watches for a screenshot and for a screen being recorded or mirrored while a protected view is on
// screen, and raises an alert with a localised message when one happens and an alert is wanted. It
// neither blocks nor undoes a capture. Its observer and poll end with it.
class ScreenshotAndRecordingMonitor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertMessageChanged)
    Q_PROPERTY(bool isAlertNeeded READ isAlertNeeded WRITE setIsAlertNeeded NOTIFY isAlertNeededChanged)
    Q_PROPERTY(bool monitoringScreenshots READ monitoringScreenshots NOTIFY monitoringChanged)
    Q_PROPERTY(bool monitoringScreenRecording READ monitoringScreenRecording NOTIFY monitoringChanged)
    Q_PROPERTY(bool canBlockCapture READ canBlockCapture CONSTANT)
    // Whether the screen is being recorded or mirrored, as read when recording monitoring started and
    // at each poll since.
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)

public:
    // A guard left out is CaptureGuard::shared() at the moment monitoring starts.
    explicit ScreenshotAndRecordingMonitor(QObject *parent = nullptr);
    explicit ScreenshotAndRecordingMonitor(CaptureGuard *guard, int pollMilliseconds = 1000,
                                           QObject *parent = nullptr);
    ~ScreenshotAndRecordingMonitor() override;

    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    QString alertMessage() const { return m_alertMessage; }
    bool isAlertNeeded() const { return m_isAlertNeeded; }
    void setIsAlertNeeded(bool needed);
    bool monitoringScreenshots() const { return bool(m_screenshotObserver); }
    bool monitoringScreenRecording() const { return m_screenRecordingTimer != nullptr; }
    bool canBlockCapture() const;
    bool isRecording() const { return m_isRecording; }

    Q_INVOKABLE void startMonitoringScreenshots();
    Q_INVOKABLE void stopMonitoringScreenshots();
    Q_INVOKABLE void startMonitoringScreenRecording();
    Q_INVOKABLE void stopMonitoringScreenRecording();

signals:
    void showAlertChanged();
    void alertMessageChanged();
    void isAlertNeededChanged();
    void monitoringChanged();
    void isRecordingChanged();
    // A screenshot was taken while screenshots are monitored (whether or not an alert is wanted).
    void screenshotTaken();

private:
    CaptureGuard &guard() const;
    void raise(const char *messageKey);
    void pollScreenRecording();
    void setIsRecording(bool recording);

    CaptureGuard *m_guard = nullptr;
    int m_pollMilliseconds = 1000;
    bool m_showAlert = false;
    QString m_alertMessage;
    std::unique_ptr<QTimer> m_screenRecordingTimer;
    QMetaObject::Connection m_screenshotObserver;
    bool m_isAlertNeeded = true;
    bool m_isRecording = false;
};
