import QtQuick
import Velmora

// A text-only button in the desktop's default button look: the title dims while pressed. Like any
// desktop button it is a Tab stop, Space, Enter and Return press it, and it shows a focus ring.
Item {
    id: root

    property string title
    property color fontColor: Theme.primary
    // The title's font: the desktop button's body text unless a screen asks for another.
    property font font: TextStyle.contentRegular16
    readonly property bool pressed: area.pressed

    signal action()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.focusable: true
    Accessible.onPressAction: root.action()
    Keys.onSpacePressed: root.action()
    Keys.onReturnPressed: root.action()
    Keys.onEnterPressed: root.action()

    Text {
        id: label
        objectName: "title"
        textFormat: Text.PlainText
        text: root.title
        font: root.font
        color: root.fontColor
        opacity: root.pressed ? 0.5 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.action()
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: 4
        gap: 4
    }
}
