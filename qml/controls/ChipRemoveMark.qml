pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The cross of a chip's remove button, 10 by 10 points, drawn in the given tint.
Item {
    id: root

    property color tint: Theme.neutrals700

    implicitWidth: 10
    implicitHeight: 10

    Repeater {
        model: [45, -45]
        Rectangle {
            required property var modelData
            anchors.centerIn: parent
            width: Math.SQRT2 * root.width
            height: 1.5
            radius: 0.75
            rotation: modelData
            color: root.tint
            antialiasing: true
        }
    }
}
