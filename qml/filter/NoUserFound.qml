import QtQuick
import Velmora

// The line under the posted-by search when it matches nobody.
Rectangle {
    objectName: "noUserFound"
    implicitHeight: Math.min(25, line.implicitHeight)
    color: Theme.base0

    Text {
        id: line
        objectName: "noUserFoundText"
        textFormat: Text.PlainText
        width: parent.width
        elide: Text.ElideRight
        text: qsTrId("noUserFound")
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
    }
}
