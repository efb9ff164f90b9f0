import QtQuick

// The self-paced course screen in the course list's end-to-end tests: keeps the course it was opened for.
// Like the real screen, the keys it handles sit on an item inside it (its focus item), whose Escape is
// its back.
Rectangle {
    id: root
    objectName: "selfPacedMainDouble"

    property var selfPacedCourse
    property bool isFromFeedBack

    signal dismissRequested()

    color: "teal"

    Item {
        objectName: "selfPacedMainDoubleKeys"
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: root.dismissRequested()
    }
}
