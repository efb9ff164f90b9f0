import QtQuick
import Velmora

// The badge of a video whose forward seeking is locked: the restriction sign and its text on a
// rounded light patch.
Rectangle {
    id: root
    objectName: "videoScrubbingAlert"

    implicitWidth: row.implicitWidth + 10
    implicitHeight: row.implicitHeight + 10
    radius: 5
    color: Theme.neutralsBase0

    Row {
        id: row
        x: 5
        y: 5
        spacing: 2

        AssetImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: "scrubbingAlert"
        }
        Text {
            objectName: "scrubbingText"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            //% "Skipping ahead is restricted"
            text: qsTrId("scrubbingIsRestricted")
            font: TextStyle.captionRegular12
            color: Theme.neutralsBase1
        }
    }
}
