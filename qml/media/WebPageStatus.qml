import QtQuick
import QtQuick.Controls
import Velmora

// What a page shown by address says over its web view: a loading animation until the page has
// loaded, the failure with a retry when it could not load, and what became of an address it sent
// outside. Fills the web view it lies over.
Item {
    id: root

    required property WebPageLoad load

    readonly property bool failureShown: root.load.failed

    BusyIndicator {
        objectName: "pageLoading"
        anchors.centerIn: parent
        width: 64
        height: 64
        running: root.load.isLoading && !root.load.failed
        visible: running
    }

    ErrorView {
        id: failure
        objectName: "pageFailure"
        anchors.fill: parent
        visible: root.load.failed
        message: root.load.failureMessage
        onAction: root.load.retry()
    }

    OutsideOpeningNotice {
        objectName: "outsideNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        opening: root.load.outside
    }
}
