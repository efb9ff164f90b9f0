import QtQuick

// A registered pushed screen that holds its keys as most screens do, by `focus` alone (it forces
// nothing), and asks to go on Escape.
FocusScope {
    id: root
    objectName: "focusedTargetDouble"

    required property string learningPathId

    signal dismissRequested()

    focus: true
    Keys.onEscapePressed: root.dismissRequested()

    Rectangle {
        anchors.fill: parent
        color: "teal"
    }
}
