import QtQuick

// The outline of a rounded rectangle, its stroke centred on the edge of the parent's box (half of it
// outside), as the button styles draw their borders.
Item {
    id: root

    property real cornerRadius: 0
    property real lineWidth: 1
    property color strokeColor: "transparent"

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        anchors.margins: -root.lineWidth / 2
        radius: root.cornerRadius + root.lineWidth / 2
        color: "transparent"
        border.width: root.lineWidth
        border.color: root.strokeColor
        visible: root.lineWidth > 0
    }
}
