import QtQuick
import Velmora

// The overdue section's heading with its count in brackets, over a rule.
Column {
    id: root
    objectName: "overDueTodoHeader"

    // A catalogue key.
    property string headingText: "overdue"
    property int countText: 0

    spacing: 0

    Row {
        spacing: 0
        Text {
            objectName: "heading"
            textFormat: Text.PlainText
            text: qsTrId(root.headingText)
            font: TextStyle.heading5
            color: Theme.neutrals800
        }
        Text {
            objectName: "count"
            textFormat: Text.PlainText
            text: " (" + root.countText + ")"
            font: TextStyle.heading5
            color: Theme.priorityHigh
        }
    }
    Item { width: 1; height: 8 }
    Rectangle {
        width: root.width
        height: 1
        color: Theme.neutrals100
    }
    Item { width: 1; height: 2 }
}
