import QtQuick
import Velmora

// What `protectFromScreenCapture(isRecorded:)` puts around a screen's content: while the device says
// the screen is recorded or mirrored, an opaque cover (Qt 6.4's base modules have no blur) with the
// crossed-out eye and the notice hides the content, also from accessibility; the recording alert comes
// once per capture, the screenshot alert after each screenshot. The rules are ScreenCaptureProtection's.
// The screen lends `isRecording`: it starts as the screen's value and the protector writes it.
Item {
    id: root
    objectName: "screenCaptureProtector"

    property bool isRecording: false
    default property alias content: holder.data
    readonly property alias protection: protection

    ScreenCaptureProtection {
        id: protection
        isRecording: root.isRecording
        onIsRecordingChanged: root.isRecording = protection.isRecording
    }
    Component.onCompleted: protection.shown()
    Component.onDestruction: protection.hidden()

    Item {
        id: holder
        objectName: "protectedContent"
        anchors.fill: parent
        Accessible.ignored: protection.isRecording
    }

    Rectangle {
        objectName: "captureCover"
        anchors.fill: parent
        visible: protection.isRecording
        color: Theme.base0

        // Taps do not reach the hidden content.
        TapHandler {}

        Column {
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 16

            AssetImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 50
                height: 50
                name: "eyeSlashFill"
                template: true
                tint: Theme.secondary
            }
            Text {
                objectName: "captureCoverText"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: protection.recordingOverlayText
                font: TextStyle.heading5
                color: Theme.secondary
            }
        }
    }

    CourseAlert {
        objectName: "recordingAlert"
        shown: protection.showRecordingAlert
        //% "Screen Recording Detected"
        title: qsTrId("Screen Recording Detected")
        message: protection.recordingStartAlertMessage
        //% "OK"
        buttonTitle: qsTrId("OK")
        onDismissed: protection.showRecordingAlert = false
    }
    CourseAlert {
        objectName: "screenshotAlert"
        shown: protection.showScreenshotAlert
        //% "Screenshot Detected"
        title: qsTrId("Screenshot Detected")
        message: protection.screenshotAlertMessage
        buttonTitle: qsTrId("OK")
        onDismissed: protection.showScreenshotAlert = false
    }
}
