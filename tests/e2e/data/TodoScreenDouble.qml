import QtQuick

// A screen a to-do card opens, in the to-do end-to-end tests: keeps what it was opened with and asks
// to go.
Rectangle {
    objectName: "todoScreenDouble"

    property var todoActivityId
    property var todoActivityData
    property var todoData
    property var todoSnippetDetail
    property var showDetailView
    property var showPopUp
    property var fromLearningPath
    property var learningPathId
    property var isEnrolled
    property var backBool
    property var copyLinkHost
    property var primaryIndex
    property var secondaryIndex
    property var primaryDetail
    property var coursDetail
    property var feedBackViewModel
    property var selfPacedCourse
    property var iltCourse
    property var isFromFeedBack

    signal dismissRequested()

    color: "teal"
}
