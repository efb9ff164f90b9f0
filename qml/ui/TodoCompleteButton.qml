import QtQuick
import Velmora

// The state button of a to-do: the title, a space and the completion date (already formatted), then a
// check icon, on a fill of `color`.
ActionButtonBase {
    id: root

    property string title
    // The desktop's standard grey.
    property color color: "#8E8E93"
    property color foregroundClr: Theme.neutralsBase0
    // Absent (undefined or empty) shows nothing after the space.
    property var completedOnDate

    background: [
        Rectangle {
            objectName: "buttonFill"
            anchors.fill: parent
            radius: root.cornerRadius
            color: root.color
        },
        OutlineRectangle {
            cornerRadius: root.cornerRadius
            lineWidth: 2
            strokeColor: root.color
        }
    ]

    Row {
        spacing: 10
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.title + " " + (root.completedOnDate ? root.completedOnDate : "")
            font: TextStyle.buttonMedium
            color: root.foregroundClr
        }
        AssetImage {
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            name: "checkCompleted"
            template: true
            tint: root.foregroundClr
            width: 20
            height: 20
        }
    }
}
