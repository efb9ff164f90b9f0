import QtQuick
import QtQuick.Layouts
import Velmora

// The notice above a course's units that the course is archived.
Item {
    id: root
    objectName: "archivedView"

    implicitWidth: 343 + 32
    implicitHeight: box.implicitHeight

    Rectangle {
        id: box
        x: 16
        width: root.width - 32
        implicitHeight: row.implicitHeight + 10
        height: implicitHeight
        radius: 8
        color: Theme.named("neutrals100")

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.topMargin: 5
            anchors.bottomMargin: 5
            spacing: 10

            AssetImage {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                name: "archieveIcon"
                template: true
                tint: Theme.named("neutrals700")
            }
            Text {
                objectName: "message"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTrId("archivedMessage")
                font: TextStyle.captionRegular
                color: Theme.named("neutrals700")
                wrapMode: Text.Wrap
            }
        }
    }
}
