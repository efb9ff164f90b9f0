import QtQuick

// Stands in for the course player: keeps the arguments it was opened with.
Rectangle {
    objectName: "playerDouble"

    property var primaryDetail
    property var coursDetail
    property int primaryIndex: -99
    property int secondaryIndex: -99
    property bool isDetailActive: true
    property bool isUnitCompleted: true
    property int latestUnitIndex: -99
    property bool showOverlay: true
    property bool isActiveFromFeed: false
    property bool showCompletionScreen: true
    property bool showFeedBackScreen: true
    property bool showScrubbingAlert: true
    property var feedBackViewModel
    property var leastOpenPrimaryIndex
    property var leastOpenPrimaryId
    property var leastOpenSecondaryIndex

    signal dismissRequested()
    // The player moved to another unit.
    signal latestUnitIndexWritten(int latestUnitIndex)

    color: "lightsteelblue"
}
