import QtQuick

// Stands in for every screen a push target opens in the host's push tests: keeps what it was handed.
Rectangle {
    objectName: "pushedScreenDouble"

    property var selfPacedCourse
    property var isFromFeedBack
    property var id
    property var announcementId
    property var todoData
    property var showDetailView
    property var learningPathId
    property var isEnrolled
    property var backBool
    property var copyLinkHost
    property var todoActivityId
    property var showPopUp
    property var fromLearningPath
    property var iltCourse

    signal dismissRequested()

    color: "orange"
}
