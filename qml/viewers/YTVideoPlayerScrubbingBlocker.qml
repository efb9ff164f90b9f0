import QtQuick
import Velmora

// The YouTube player of a video material, with the forward-seek lock: plays the video from `startAt`
// seconds and keeps the page's watched times, the furthest point (`elapsedVideoTime`) and the latest
// position (`recentWatchTime`), and sets `isControllEnabled` once the video has been watched to its
// end. These three are bindings the page lent: initial values here, each write announced by its
// signal. `isScrubbingLocked` is the material's flag (absent counts as false). The player is set up
// once; a later change of the id or the start does not reload it.
Item {
    id: root

    property string videoId
    property int startAt: 0
    property real elapsedVideoTime: 0
    property real recentWatchTime: 0
    property bool isControllEnabled: false
    property bool isScrubbingLocked: false
    // Seconds: the video's length from its material (0 when not known); the page's times stay within it.
    property real duration: 0
    // A double of the embedded player (tests and the tour); the bundled page's when null.
    property YTPlayerBridge player: null
    readonly property alias coordinator: playerCoordinator
    readonly property bool showsError: surface.showsError

    signal elapsedVideoTimeWritten(real seconds)
    signal recentWatchTimeWritten(real seconds)
    signal isControllEnabledWritten(bool enabled)

    YTVideoPlayerScrubbingBlockerCoordinator {
        id: playerCoordinator
        videoId: root.videoId
        startAt: root.startAt
        elapsedVideoTime: root.elapsedVideoTime
        recentWatchTime: root.recentWatchTime
        isControllEnabled: root.isControllEnabled
        isScrubbingLocked: root.isScrubbingLocked
        onElapsedVideoTimeWritten: function(seconds) {
            root.elapsedVideoTime = seconds
            root.elapsedVideoTimeWritten(seconds)
        }
        onRecentWatchTimeWritten: function(seconds) {
            root.recentWatchTime = seconds
            root.recentWatchTimeWritten(seconds)
        }
        onIsControllEnabledWritten: function(enabled) {
            root.isControllEnabled = enabled
            root.isControllEnabledWritten(enabled)
        }
    }

    YTPlayerSurface {
        id: surface
        anchors.fill: parent
        coordinator: playerCoordinator
        player: root.player
        duration: root.duration
    }
}
