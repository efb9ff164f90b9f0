import QtQuick

// The course player in the course entry's end-to-end tests: keeps what it was opened with.
Rectangle {
    objectName: "coursePlayerDouble"

    property var primaryDetail
    property var coursDetail
    property int primaryIndex: -2
    property int secondaryIndex: -2
    property int latestUnitIndex: -2
    property var leastOpenPrimaryIndex
    property var leastOpenPrimaryId
    property var leastOpenSecondaryIndex

    signal dismissRequested()

    color: "teal"
}
