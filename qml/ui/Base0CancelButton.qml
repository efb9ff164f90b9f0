import QtQuick
import Velmora

// A light cancel button with a thin outline; `title` is a text key shown in the current language.
ActionButtonBase {
    id: root

    property string title
    property color forgoroundColor: Theme.neutrals700

    background: [
        Rectangle {
            objectName: "buttonFill"
            anchors.fill: parent
            radius: root.cornerRadius
            color: Theme.base0
        },
        OutlineRectangle {
            objectName: "buttonOutline"
            cornerRadius: root.cornerRadius
            lineWidth: 1
            strokeColor: Theme.neutrals100
        }
    ]

    Text {
        objectName: "title"
        textFormat: Text.PlainText
        width: Math.min(implicitWidth, root.width - 24)
        elide: Text.ElideRight
        text: qsTrId(root.title)
        font: TextStyle.contentRegular16
        color: root.forgoroundColor
    }
}
