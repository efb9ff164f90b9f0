import QtQuick
import Velmora

// The filled main action of forms and sheets; `title` is a text key shown in the current language.
ActionButtonBase {
    id: root

    property string title
    property color forgoroundColor: Theme.base0
    property color color: Theme.primary
    property font fontStyle: TextStyle.contentRegular16

    Accessible.name: qsTrId(root.title)

    background: Rectangle {
        objectName: "buttonFill"
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.color
    }

    Text {
        objectName: "title"
        textFormat: Text.PlainText
        width: Math.min(implicitWidth, root.width - 24)
        elide: Text.ElideRight
        text: qsTrId(root.title)
        font: root.fontStyle
        color: root.forgoroundColor
    }
}
