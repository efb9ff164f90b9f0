import QtQuick
import Velmora

// What the YouTube players show: the bundled page with the embedded player, or, for an id that is
// not a video id (or a page that could not start), the message that the video cannot be played. With a
// double of the player (tests and the tour) no page is made; a plain stand-in shows where it plays.
// It hands the coordinator its player and sets it up once, when the view is complete.
Item {
    id: root

    required property YTPlayerCoordinator coordinator
    // A double of the embedded player; null for the bundled page's.
    property YTPlayerBridge player: null
    // Seconds: the video's length from its material (0 when not known); the page's times stay within it.
    property real duration: 0
    readonly property bool showsError: !root.coordinator.hasVideoId || (root.player === null && bundledPage.failed)
    // The bundled page's bridge (unused with a double).
    readonly property alias pageBridge: bundledPage

    YTPageBridge {
        id: bundledPage
        duration: root.duration
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        visible: !root.showsError
    }
    Loader {
        id: page
        objectName: "youTubePage"
        anchors.fill: parent
        // Only while the player is on screen: a page hidden (another search tab, say) goes with its
        // view at once, and coming back makes a new one. A view hidden and shown again while its
        // first load runs, then deleted with its card, crashed the web engine.
        active: root.player === null && root.coordinator.hasVideoId && root.visible
        visible: !root.showsError
        sourceComponent: YouTubePageView {
            bridge: bundledPage
        }
    }
    AssetImage {
        objectName: "doublePlayMark"
        anchors.centerIn: parent
        width: 44
        height: 44
        visible: root.player !== null && !root.showsError
        name: "audioPlay"
        template: true
        tint: "white"
    }
    ErrorMessageView {
        objectName: "youTubeError"
        anchors.fill: parent
        visible: root.showsError
        message: qsTrId("sorryThisVideoCannotBePlayed")
    }

    Component.onCompleted: {
        root.coordinator.player = root.player !== null ? root.player : bundledPage
        root.coordinator.setUp()
    }
}
