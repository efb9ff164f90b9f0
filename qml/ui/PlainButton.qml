import QtQuick
import Velmora

// A text-only button in the desktop's default button look: the title dims while pressed.
Item {
    id: root

    property string title
    property color fontColor: Theme.primary
    readonly property bool pressed: area.pressed

    signal action()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "title"
        text: root.title
        font: TextStyle.contentRegular16
        color: root.fontColor
        opacity: root.pressed ? 0.5 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.action()
    }
}
