import QtQuick
import QtQuick.Controls
import Velmora

// The seek slider of the video-service file player: red up to the thumb, half-white after it. It
// shows the model's position and tells the model of every change, while the finger is on it and on
// release; the model's seek rules decide what the player does, and the thumb follows the position
// again at the next tick.
Slider {
    id: root

    required property FileVideoPlayerModel vm

    from: 0
    to: 1
    implicitHeight: 32

    onMoved: root.vm.sliderChanged(value, pressed)
    onPressedChanged: if (!pressed) root.vm.sliderChanged(value, false)

    // While pressed (a finger, or an arrow key: the slider counts a key as a press) the slider keeps
    // the value it has, rather than the one it had before the binding, and moves on from there.
    Binding on value {
        when: !root.pressed
        value: root.vm.value
        restoreMode: Binding.RestoreNone
    }

    background: Item {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth
        height: 3

        Rectangle {
            anchors.fill: parent
            radius: 1.5
            color: Qt.rgba(1, 1, 1, 0.5)
        }
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 1.5
            color: "red"
        }
    }

    handle: AssetImage {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: 16
        height: 16
        name: "sliderImage"
    }
}
