import QtQuick

// The enrolled instructor-led detail in the instructor-led end-to-end tests: keeps what it was given.
Rectangle {
    objectName: "iltEnrolledDouble"

    property var viewModel
    property var courseDetails
    property bool isFromFeedBack
    property bool backBool
    property bool isActiveFromFeed

    signal dismissRequested()

    color: "teal"
}
