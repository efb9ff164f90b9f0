import QtQuick

// Stands in for a screen a topic card opens: it takes the ids the openers hand and asks to be dismissed
// when the test says.
Rectangle {
    objectName: "cardDestinationDouble"

    property var eventId
    property var bookId
    property var learningPathId
    property var selfPacedCourse
    property var course

    signal dismissRequested()

    color: "teal"
}
