import QtQuick
import Velmora

// A status text in the colour its caller chooses ("yetToStart" in priorityHigh, "completed" in
// priorityLow, …).
Row {
    id: root
    objectName: "todoStatusView"

    // A catalogue key; one without a text shows itself.
    property string statusText
    // A colour asset name.
    property string fgColor: "priorityHigh"

    spacing: 10

    Text {
        objectName: "text"
        textFormat: Text.PlainText
        text: qsTrId(root.statusText)
        font: TextStyle.captionRegular12
        color: Theme.named(root.fgColor)
    }
}
