import QtQuick
import Velmora

// A tappable element of a top bar: whatever the bar puts in it, tapped with the pointer or, while it
// has the keyboard focus, with Space, Enter or Return. Its size is the bar's to set.
Item {
    id: root

    default property alias content: face.data
    property string accessibleName
    readonly property bool pressed: area.pressed

    signal tapped()

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: root.tapped()
    Keys.onSpacePressed: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()

    Item {
        id: face
        anchors.fill: parent
        opacity: root.pressed ? 0.5 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.tapped()
    }
    FocusRing {
        shown: root.activeFocus
    }
}
