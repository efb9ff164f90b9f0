import QtQuick
import Velmora

// The course player as the host opens it from arguments (the resume page, the to-do screens): the
// player's view model is made once from the course, the unit's items and the position, then the
// player shows. A course that cannot be read closes the screen again. It is a focus scope that hands
// the keys it is given on to the player.
FocusScope {
    id: root

    property var primaryDetail: null
    property var coursDetail: null
    property int primaryIndex: 0
    property int secondaryIndex: 0
    property bool isDetailActive: true
    property bool isUnitCompleted: false
    property int latestUnitIndex: -1
    property bool showOverlay: false
    property bool isActiveFromFeed: false
    property bool showCompletionScreen: false
    property bool showFeedBackScreen: false
    property bool showScrubbingAlert: false
    property QtObject feedBackViewModel: null
    // Opened from an instructor-led course.
    property bool isFromILT: false
    // The opener's drip position (numbers), or undefined for the player to find it.
    property var leastOpenPrimaryIndex: undefined
    property var leastOpenPrimaryId: undefined
    property var leastOpenSecondaryIndex: undefined

    signal dismissRequested()
    // The player moved to another unit: the opener's binding of the unit index follows.
    signal latestUnitIndexWritten(int latestUnitIndex)

    PlayerLaunch {
        id: launch
    }

    Connections {
        target: launch.vm
        function onLatestUnitIndexChanged() { root.latestUnitIndexWritten(launch.vm.latestUnitIndex) }
    }

    // No player could be made: the screen closes once whoever opened it listens.
    property bool failed: false

    Component.onCompleted: {
        failed = !launch.open(root.primaryDetail, root.coursDetail, root.primaryIndex, root.secondaryIndex,
                              root.isDetailActive, root.isUnitCompleted, root.latestUnitIndex,
                              root.leastOpenPrimaryIndex, root.leastOpenPrimaryId, root.leastOpenSecondaryIndex)
    }

    Timer {
        interval: 0
        running: root.failed
        onTriggered: root.dismissRequested()
    }

    // The player is the screen's focus item (a loader is a focus scope), so the keys that reach the
    // screen go on into the player's page.
    Loader {
        objectName: "playerLoader"
        anchors.fill: parent
        focus: true
        active: launch.vm !== null
        sourceComponent: ContainerView {
            vm: launch.vm
            feedBackViewModel: root.feedBackViewModel
            showOverlay: root.showOverlay
            isActiveFromFeed: root.isActiveFromFeed
            showCompletionScreen: root.showCompletionScreen
            showFeedBackScreen: root.showFeedBackScreen
            showScrubbingAlert: root.showScrubbingAlert
            isFromILT: root.isFromILT
            onDismissRequested: root.dismissRequested()
        }
    }
}
