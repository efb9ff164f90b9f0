import QtQuick
import Velmora

// What HideWithScreenshot runs while it shows protected content: a capture monitor that watches from
// the moment the guard is made until it is gone, and the security warning that a detected capture
// raises while `isAlertNeeded`.
Item {
    id: root

    property bool isAlertNeeded: true
    readonly property alias monitor: captureMonitor
    readonly property alias alert: captureAlert

    ScreenshotAndRecordingMonitor {
        id: captureMonitor
        isAlertNeeded: root.isAlertNeeded
    }

    Component.onCompleted: {
        captureMonitor.startMonitoringScreenshots()
        captureMonitor.startMonitoringScreenRecording()
    }
    Component.onDestruction: {
        captureMonitor.stopMonitoringScreenshots()
        captureMonitor.stopMonitoringScreenRecording()
    }

    CourseAlert {
        id: captureAlert
        objectName: "captureAlert"
        partsName: "captureAlert"
        shown: captureMonitor.showAlert
        title: qsTrId("securityWarning")
        message: captureMonitor.alertMessage
        buttonTitle: qsTrId("OK")
        onDismissed: captureMonitor.showAlert = false
    }
}
