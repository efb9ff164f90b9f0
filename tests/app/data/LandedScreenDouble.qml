import QtQuick

// Stands in for every screen a link lands on in the host's link tests: keeps what it was handed.
Rectangle {
    objectName: "landedScreenDouble"

    property var eventId
    property var snippetId
    property var learningPathId
    property var bookId
    property var sectionId
    property var id
    property var announcementId
    property var copyLinkHost
    property var fromTodo
    property var backBoolHome
    property var initHasRun
    property var selfPacedCourse
    property var iltCourse
    property var isFromFeedBack
    property var viewModel

    signal dismissRequested()

    color: "teal"
}
