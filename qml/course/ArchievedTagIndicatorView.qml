import QtQuick
import Velmora

// The archived tag laid over the top-leading corner of a card's picture: the archive corner with the
// word turned across it.
Item {
    objectName: "archivedTag"
    implicitWidth: 55
    implicitHeight: 55

    AssetImage {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 55
        height: 55
        name: "archive"
    }
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -8
        anchors.verticalCenterOffset: -8
        rotation: -45
        //% "Archived"
        text: qsTrId("archived")
        font: TextStyle.captionSemiBold12
        color: "grey"
    }
}
