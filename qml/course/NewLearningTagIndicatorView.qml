import QtQuick
import Velmora

// The "new" tag of a course, feed, book or topic card: the text on the high-priority colour.
Rectangle {
    objectName: "newLearningTag"
    implicitWidth: label.implicitWidth + 20
    implicitHeight: 19
    radius: 5
    color: Theme.priorityHigh
    // The text's style; the feed's learning-path tag (NewTag) writes it smaller.
    property alias font: label.font

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        topPadding: 2
        bottomPadding: 2
        //% "New"
        text: qsTrId("new")
        font: TextStyle.captionRegular
        color: Theme.neutralsBase0
    }
}
