import QtQuick

// The self-paced course screen in the course list's end-to-end tests: keeps the course it was opened for.
Rectangle {
    objectName: "selfPacedMainDouble"

    property var selfPacedCourse
    property bool isFromFeedBack

    signal dismissRequested()

    color: "teal"
}
