import QtQuick
import QtQuick.Layouts
import Velmora

// The notice above a course's units that the course is locked (overdue).
Item {
    id: root
    objectName: "lockedCourseView"

    implicitWidth: 343 + 32
    implicitHeight: box.implicitHeight

    Rectangle {
        id: box
        x: 16
        width: root.width - 32
        implicitHeight: row.implicitHeight + 10
        height: implicitHeight
        radius: 10
        color: Theme.named("priorityHigh100")

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.topMargin: 5
            anchors.bottomMargin: 5
            spacing: 10

            AssetImage {
                Layout.preferredWidth: 12.5
                Layout.preferredHeight: 16.25
                name: "lock"
                template: true
                tint: Theme.named("priorityHigh")
            }
            Text {
                objectName: "message"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTrId("overDueMsg")
                font: TextStyle.captionRegular
                color: Theme.named("priorityHigh")
                wrapMode: Text.Wrap
            }
        }
    }
}
