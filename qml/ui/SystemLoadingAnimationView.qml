pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The spinner row at the end of a paged list: five dots on a circle of radius 32 turning in the accent
// colour, centred in all the space offered.
Item {
    id: root

    property int count: 5
    property real radius: 32
    property color color: Theme.accent
    // Turning; a stopped spinner stands still where it is.
    property bool running: true

    implicitWidth: 2 * radius + 2 * 16 + 16
    implicitHeight: implicitWidth

    Item {
        id: spinner
        objectName: "spinner"
        anchors.centerIn: parent
        width: 2 * root.radius
        height: width

        Repeater {
            model: root.count
            Rectangle {
                required property int index
                objectName: "dot"
                readonly property real angle: 2 * Math.PI * index / root.count
                width: 8 + 8 * (index + 1) / root.count
                height: width
                radius: width / 2
                color: root.color
                opacity: 0.3 + 0.7 * (index + 1) / root.count
                x: spinner.width / 2 + root.radius * Math.cos(angle) - width / 2
                y: spinner.height / 2 + root.radius * Math.sin(angle) - height / 2
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.running && root.visible
        }
    }
}
