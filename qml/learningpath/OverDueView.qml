import QtQuick
import Velmora

// The "overdue" badge of a card: the word in the error colour on its light background, 83 by 19 points
// (wider where the word is longer in the learner's language).
Rectangle {
    objectName: "overDue"
    implicitWidth: Math.max(83, label.implicitWidth + 16)
    implicitHeight: Math.max(19, label.implicitHeight + 4)
    radius: 5
    color: Theme.named("error100")

    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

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
