import QtQuick
import Velmora

// The plain YouTube player (the snippet and announcement players): plays the video from `startAt`
// seconds and writes the current position into `elapsedVideoTime`, which the opener lent (the initial
// value here, each write announced by elapsedVideoTimeWritten). The player is set up once; a later
// change of the id or the start does not reload it.
Item {
    id: root

    property string videoId
    property int startAt: 0
    property real elapsedVideoTime: 0
    // A double of the embedded player (tests and the tour); the bundled page's when null.
    property YTPlayerBridge player: null
    readonly property alias coordinator: playerCoordinator
    readonly property bool showsError: surface.showsError

    signal elapsedVideoTimeWritten(real seconds)

    YTVideoPlayerViewCoordinator {
        id: playerCoordinator
        videoId: root.videoId
        startAt: root.startAt
        elapsedVideoTime: root.elapsedVideoTime
        onElapsedVideoTimeWritten: function(seconds) {
            root.elapsedVideoTime = seconds
            root.elapsedVideoTimeWritten(seconds)
        }
    }

    YTPlayerSurface {
        id: surface
        anchors.fill: parent
        coordinator: playerCoordinator
        player: root.player
    }
}
