import QtQuick
import QtQuick.Controls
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
        onShowAlertChanged: {
            if (showAlert)
                captureAlert.open()
            else
                captureAlert.close()
        }
    }

    Component.onCompleted: {
        captureMonitor.startMonitoringScreenshots()
        captureMonitor.startMonitoringScreenRecording()
    }
    Component.onDestruction: {
        captureMonitor.stopMonitoringScreenshots()
        captureMonitor.stopMonitoringScreenRecording()
    }

    Dialog {
        id: captureAlert
        objectName: "captureAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(320, parent ? parent.width - 32 : 320)
        modal: true
        title: qsTrId("securityWarning")
        onClosed: captureMonitor.showAlert = false

        Label {
            objectName: "captureAlertMessage"
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
            text: captureMonitor.alertMessage
            color: Theme.neutrals900
        }

        footer: DialogButtonBox {
            Button {
                objectName: "captureAlertOk"
                text: qsTrId("OK")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }
}
