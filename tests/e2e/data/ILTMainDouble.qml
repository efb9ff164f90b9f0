import QtQuick

// The instructor-led course screen in the course list's end-to-end tests: keeps the course it was
// opened for.
Rectangle {
    objectName: "iltMainDouble"

    property var iltCourse
    property bool isFromFeedBack

    signal dismissRequested()

    color: "navy"
}
