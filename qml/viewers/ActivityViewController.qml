import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The desktop's stand-in for the system share sheet: the first file of `activityItems` can be opened
// in the desktop's program for its type, or its location copied. Without a file the sheet is empty.
// What could not be done is told in a line under the options.
Popup {
    id: root

    // The items to hand over; local file addresses are offered.
    property var activityItems: []
    // Extra activities of the platform: none on the desktop.
    property var applicationActivities: null
    // The file offered: the first item, as text ("" for none).
    readonly property string file: activityItems && activityItems.length > 0 ? String(activityItems[0]) : ""
    // The name shown for the file; without one, the file's own name.
    property string fileName: ""
    property string outcome: ""

    signal dismissRequested()

    parent: Overlay.overlay
    width: parent ? parent.width : 390
    // Set, not left to the popup: it keeps the height it opened with while its rows are laid out.
    height: Math.min(implicitHeight, parent ? parent.height : implicitHeight)
    y: parent ? parent.height - height : 0
    modal: true
    padding: 16
    onClosed: {
        outcome = ""
        root.dismissRequested()
    }

    background: Rectangle {
        color: Theme.base0
        radius: 12
    }

    contentItem: ColumnLayout {
        spacing: 12

        Label {
            objectName: "fileName"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: root.file !== ""
            text: root.fileName !== "" ? root.fileName : decodeURIComponent(root.file.split("/").pop())
            elide: Text.ElideMiddle
            font: TextStyle.contentBold16
            color: Theme.neutrals900
        }
        Button {
            objectName: "openWithDefaultApplication"
            Layout.fillWidth: true
            visible: root.file !== ""
            //% "Open with the default app"
            text: qsTrId("openWithDefaultApplication")
            onClicked: {
                root.outcome = ShareActions.openWithDefaultApplication(root.file)
                if (root.outcome === "")
                    root.close()
            }
        }
        Button {
            objectName: "copyFileLocation"
            Layout.fillWidth: true
            visible: root.file !== ""
            //% "Copy the file's location"
            text: qsTrId("copyFileLocation")
            onClicked: {
                root.outcome = ShareActions.copyFileLocation(root.file)
                if (root.outcome === "")
                    root.close()
            }
        }
        Label {
            objectName: "outcome"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: root.outcome !== ""
            wrapMode: Text.Wrap
            text: root.outcome
            color: Theme.error
        }
        Button {
            objectName: "cancel"
            Layout.fillWidth: true
            flat: true
            //% "Cancel"
            text: qsTrId("cancelHandOff")
            onClicked: root.close()
        }
    }
}
