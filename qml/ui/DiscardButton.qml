import QtQuick
import Velmora

// An outlined secondary action with a transparent inside.
ActionButtonBase {
    id: root

    property string title
    property color color: Theme.primary
    property color foregroundClr: Theme.primary

    background: OutlineRectangle {
        objectName: "buttonOutline"
        cornerRadius: root.cornerRadius
        lineWidth: 2
        strokeColor: root.color
    }

    Text {
        objectName: "title"
        textFormat: Text.PlainText
        width: Math.min(implicitWidth, root.width - 24)
        elide: Text.ElideRight
        text: root.title
        font: TextStyle.contentRegular16
        color: root.foregroundClr
    }
}
