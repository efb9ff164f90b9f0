import QtQuick
import Velmora

// The thin progress bar under a screen's top bar: a faint track as wide as the screen offers, and a
// darker fill from the left whose length follows `value` (0 empty, 1 full; more than 1 stays full).
Item {
    id: root

    // The screen's progress; the bar only reads it.
    property real value: 0

    implicitHeight: 5

    // The first width the bar is given draws the fill in place; later values and widths move it.
    property bool moves: false
    // Turns the movement on once the first width has been drawn (a deferral, not a timed wait).
    Timer {
        interval: 0
        running: root.width > 0 && !root.moves
        onTriggered: root.moves = true
    }

    Rectangle {
        objectName: "track"
        width: root.width
        height: root.height
        color: Theme.neutrals100
        opacity: 0.3
    }
    Rectangle {
        objectName: "fill"
        width: ScreenTopBarRules.progressFillWidth(root.value, root.width)
        height: root.height
        color: Theme.neutrals700

        Behavior on width {
            enabled: root.moves
            NumberAnimation {
                duration: 350
                easing.type: Easing.Linear
            }
        }
    }
}
