import QtQuick
import Velmora

// The upcoming section's heading, shown as given, with the sort text at the trailing end, over a
// rule. `action` is carried for its callers; no control of the header runs it.
Column {
    id: root
    objectName: "upComingTodoHeader"

    property string headingText
    property string sortText

    signal action()

    spacing: 0

    Item {
        width: root.width
        height: heading.implicitHeight
        Text {
            id: heading
            objectName: "heading"
            textFormat: Text.PlainText
            text: root.headingText
            font: TextStyle.heading5
            color: Theme.neutrals800
        }
        Text {
            objectName: "sortText"
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: root.sortText
            font.family: TextStyle.captionRegular.family
            font.pixelSize: 14
            color: Theme.named("submission1")
        }
    }
    Item { width: 1; height: 8 }
    Rectangle {
        width: root.width
        height: 1
        color: Theme.neutrals100
    }
    Item { width: 1; height: 1 }
}
