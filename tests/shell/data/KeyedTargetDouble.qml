import QtQuick

// A registered pushed screen that takes the keys as it opens, as the app's screens do, and asks to go
// on Escape.
FocusScope {
    id: root
    objectName: "keyedTargetDouble"

    required property string learningPathId

    signal dismissRequested()

    focus: true
    Component.onCompleted: root.forceActiveFocus()
    Keys.onEscapePressed: root.dismissRequested()

    Rectangle {
        anchors.fill: parent
        color: "teal"
    }
    // A tap on the screen that no control takes.
    MouseArea {
        objectName: "keyedTargetArea"
        anchors.fill: parent
    }
}
