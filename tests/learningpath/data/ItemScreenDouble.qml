import QtQuick

// The screen an item of a path opens, in the learning-path tests: keeps what it was opened with.
Rectangle {
    objectName: "itemScreenDouble"

    property var selfPacedCourse
    property var iltCourse
    property bool isFromFeedBack: false
    property double todoActivityId: 0
    property bool showDetailView: false
    property bool showPopUp: false
    property bool fromLearningPath: false
    property var docVM

    signal dismissRequested()

    color: "olive"
}
