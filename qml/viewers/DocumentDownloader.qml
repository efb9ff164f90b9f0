import QtQuick
import QtQuick.Controls
import Velmora

// Hands a file to other programs: fetched into the app's temporary folder (a large busy indicator
// meanwhile), then offered through the desktop's hand-off sheet. A file that cannot be fetched is
// told in a line. Closing the sheet asks the presenter to close this view (`dismissRequested`).
Item {
    id: root

    property url url: ""

    readonly property DocumentViewController controller: controller

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844

    DocumentViewController {
        id: controller
        url: root.url
        onShare: (file) => sheet.open()
    }

    BusyIndicator {
        objectName: "busy"
        anchors.centerIn: parent
        width: 64
        height: 64
        running: controller.isLoading
        visible: running
    }

    ErrorMessageView {
        objectName: "failure"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: controller.failureMessage !== ""
        message: controller.failureMessage
    }

    ActivityViewController {
        id: sheet
        objectName: "handOff"
        activityItems: controller.fileName !== "" ? [controller.file] : []
        onDismissRequested: root.dismissRequested()
    }
}
