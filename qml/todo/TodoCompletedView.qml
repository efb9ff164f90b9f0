import QtQuick
import Velmora

// A finished status, in the low-priority colour.
Row {
    id: root
    objectName: "todoCompletedView"

    // A catalogue key.
    property string statusText

    spacing: 10

    Text {
        objectName: "text"
        textFormat: Text.PlainText
        text: qsTrId(root.statusText)
        font: TextStyle.captionRegular12
        color: Theme.named("priorityLow")
    }
}
