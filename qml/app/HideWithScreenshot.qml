import QtQuick
import QtQuick.Controls
import Velmora

// Wraps content that the server asks to keep out of screen captures. With `protect` false the
// content is shown as it is and nothing watches for captures. With it true a capture monitor runs
// while the wrapper is shown and, when `isAlertNeeded`, a screenshot or a running screen recording
// raises a security warning. Whether the content is also left out of captures is the platform's
// capture guard's to say (`monitor.canBlockCapture`); the desktop cannot.
Item {
    id: root

    property bool protect: false
    // A missing value counts as true: the learner is told when a capture is detected.
    property bool isAlertNeeded: true
    default property alias content: holder.data
    // The running monitor while protected content is shown; null otherwise.
    readonly property ScreenshotAndRecordingMonitor monitor:
        guard.item ? (guard.item as CaptureGuard).monitor : null
    // Its security warning.
    readonly property Popup alert: guard.item ? (guard.item as CaptureGuard).alert : null

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }

    // Turning protection off and on again starts over with a fresh monitor.
    Loader {
        id: guard
        active: root.protect && root.visible
        sourceComponent: CaptureGuard {
            isAlertNeeded: root.isAlertNeeded
        }
    }
}
