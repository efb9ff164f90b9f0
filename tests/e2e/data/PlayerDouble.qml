import QtQuick

// The course player in the host's end-to-end tests: keeps what it was opened with and asks to go.
Rectangle {
    objectName: "playerDouble"

    property int primaryIndex: -2
    property int secondaryIndex: -2
    property int latestUnitIndex: 0
    property var primaryDetail
    property var coursDetail
    property var feedBackViewModel: null

    signal dismissRequested()

    color: "teal"
}
