import QtQuick
import Velmora

// A course to-do's progress: the number straight before the text of "progress", which carries its
// own separation.
Row {
    id: root
    objectName: "todoProgressView"

    property int completed: 0

    spacing: 10

    Text {
        objectName: "text"
        textFormat: Text.PlainText
        //% "% progress"
        text: root.completed + qsTrId("progress")
        font: TextStyle.captionRegular12
        color: Theme.named("priorityMedium")
    }
}
