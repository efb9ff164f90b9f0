import QtQuick
import Velmora

// Placed in something the pointer taps (a card, a picture, a label, with its own TapHandler or
// MouseArea): fills it, and makes it a Tab stop with a focus ring that Space, Enter and Return press,
// read out as a button by the name given. `activated` is the owner's tap.
Item {
    id: root

    property string accessibleName
    property real cornerRadius: 0
    property real gap: 3

    signal activated()

    anchors.fill: parent
    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: root.activated()
    Keys.onSpacePressed: root.activated()
    Keys.onReturnPressed: root.activated()
    Keys.onEnterPressed: root.activated()

    FocusRing {
        shown: root.activeFocus
        cornerRadius: root.cornerRadius
        gap: root.gap
    }
}
