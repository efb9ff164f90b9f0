import QtQuick
import Velmora

// The mandatory capsule of the feed's course card.
Rectangle {
    objectName: "mandatoryTag"
    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 10
    radius: 20
    color: Theme.priorityHigh100

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        //% "Mandatory"
        text: qsTrId("mandatory")
        font: TextStyle.captionRegular
        color: Theme.priorityHigh
    }
}
