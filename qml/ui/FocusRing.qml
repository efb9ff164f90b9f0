import QtQuick
import Velmora

// The keyboard focus mark of a control: an outline in the theme's colour just outside the item it is
// placed in. The owner binds `shown` to the active focus of whatever takes the keys, so the mark
// follows the keyboard and never shows for a control that merely sits there.
Rectangle {
    id: root
    objectName: "focusRing"

    property bool shown: false
    // The owner's corner radius; the outline keeps the same curve `gap` points further out.
    property real cornerRadius: 0
    property real gap: 3
    // A focus scope with controls of its own (a card with buttons), whose active focus lasts while one
    // of them has the keys: the ring shows only while the scope itself has them.
    property Item scope: null

    anchors.fill: parent
    anchors.margins: -root.gap
    radius: root.cornerRadius > 0 ? root.cornerRadius + root.gap : 0
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: root.shown && (root.scope === null || root.scope.Window.activeFocusItem === root.scope)
}
