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

    anchors.fill: parent
    anchors.margins: -root.gap
    radius: root.cornerRadius > 0 ? root.cornerRadius + root.gap : 0
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: root.shown
}
