import QtQuick
import QtQuick.Layouts
import Velmora

// What the action buttons share: 54 points high, as wide as the parent offers, content centred on a
// rounded background; the content dims while pressed, as the desktop's default button does. Like any
// desktop button it is a Tab stop, Space, Enter and Return press it, and it shows a focus ring.
Item {
    id: root

    default property alias content: contentBox.data
    property alias background: backgroundBox.data
    property real cornerRadius: 12
    readonly property bool pressed: area.pressed
    // Return and Enter press it; a field that gives them another meaning turns this off and handles
    // them itself (Space still presses it).
    property bool returnPresses: true

    signal action()

    // As wide as the parent offers.
    implicitWidth: parent ? parent.width : contentBox.childrenRect.width + 40
    implicitHeight: 54
    Layout.fillWidth: true
    Layout.preferredHeight: 54

    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.focusable: true
    Accessible.onPressAction: root.action()
    Keys.onSpacePressed: root.action()
    Keys.onReturnPressed: if (root.returnPresses) root.action()
    Keys.onEnterPressed: if (root.returnPresses) root.action()

    Item {
        id: backgroundBox
        anchors.fill: parent
    }
    Item {
        id: contentBox
        objectName: "buttonContent"
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
        opacity: root.pressed ? 0.5 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.action()
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: root.cornerRadius
    }
}
