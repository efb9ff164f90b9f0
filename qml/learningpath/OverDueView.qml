import QtQuick
import Velmora

// The "overdue" badge of a card: the word in the error colour on its light background.
Rectangle {
    objectName: "overDue"
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 4
    radius: 5
    color: Theme.named("error100")

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        //% "Overdue"
        text: qsTrId("overdue")
        font: TextStyle.captionRegular
        color: Theme.named("error")
    }
}
