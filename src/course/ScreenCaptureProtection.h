#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class CaptureGuard;
class ScreenshotAndRecordingMonitor;

// The state behind ScreenCaptureProtector.qml, which a screen wraps around its content to react to the
// device's own capture state (it reads neither the server's protection switches nor the stored one).
// While the screen is recorded or mirrored the content is covered; the recording alert comes once per
// capture period (a period runs from the first sight of a capture to the first sight of none), and the
// screenshot alert after every screenshot. What it sees comes from its own
// ScreenshotAndRecordingMonitor, which raises no alert of its own; the desktop reports no capture, so
// there the cover never shows.
class ScreenCaptureProtection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Lent by the screen: starts as the screen's value, and the protection writes it.
    Q_PROPERTY(bool isRecording READ isRecording WRITE setIsRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(bool showScreenshotAlert READ showScreenshotAlert WRITE setShowScreenshotAlert NOTIFY
                   showScreenshotAlertChanged)
    Q_PROPERTY(bool showRecordingAlert READ showRecordingAlert WRITE setShowRecordingAlert NOTIFY
                   showRecordingAlertChanged)
    Q_PROPERTY(bool recordingAlertShownThisSession READ recordingAlertShownThisSession NOTIFY
                   recordingAlertShownThisSessionChanged)
    Q_PROPERTY(QString screenshotAlertMessage READ screenshotAlertMessage CONSTANT)
    Q_PROPERTY(QString recordingStartAlertMessage READ recordingStartAlertMessage CONSTANT)
    Q_PROPERTY(QString recordingOverlayText READ recordingOverlayText CONSTANT)

public:
    explicit ScreenCaptureProtection(QObject *parent = nullptr);
    // A guard left out is CaptureGuard::shared(); the capture state is read every `pollMilliseconds`.
    ScreenCaptureProtection(CaptureGuard *guard, int pollMilliseconds, QObject *parent = nullptr);
    ~ScreenCaptureProtection() override;

    // Whether the screen is captured right now (the starting value of a screen's `isRecording`).
    Q_INVOKABLE static bool capturedNow();

    bool isRecording() const { return m_isRecording; }
    void setIsRecording(bool recording);
    bool showScreenshotAlert() const { return m_showScreenshotAlert; }
    void setShowScreenshotAlert(bool show);
    bool showRecordingAlert() const { return m_showRecordingAlert; }
    void setShowRecordingAlert(bool show);
    bool recordingAlertShownThisSession() const { return m_recordingAlertShownThisSession; }
    QString screenshotAlertMessage() const;
    QString recordingStartAlertMessage() const;
    QString recordingOverlayText() const;

    // The protected view came on screen: it starts watching and reads the capture state.
    Q_INVOKABLE void shown();
    // It left the screen: it stops watching; its states stay.
    Q_INVOKABLE void hidden();

signals:
    void isRecordingChanged();
    void showScreenshotAlertChanged();
    void showRecordingAlertChanged();
    void recordingAlertShownThisSessionChanged();

private:
    void captureStateChanged();
    void startRecordingAlert();
    void setRecordingAlertShownThisSession(bool shown);

    ScreenshotAndRecordingMonitor *m_monitor = nullptr;
    bool m_isRecording = false;
    bool m_showScreenshotAlert = false;
    bool m_showRecordingAlert = false;
    bool m_recordingAlertShownThisSession = false;
};
