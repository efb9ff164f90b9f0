import QtQuick
import Velmora

// The video service's player page for an embed address. Once the page has loaded it gets the address,
// the start, the elapsed time and the lock; the recent position and the furthest point it reports
// are written to the two watched times, which the opener lent (initial values here, each write
// announced by its signal).
Item {
    id: root

    property real recentWatchTime: 0
    property real maxWatchTime: 0
    property real elapsedTime: 0
    property real startTime: 0
    property bool isScrubbingLocked: false
    // Seconds: the video's length from its material (0 when not known); reported times stay within it.
    property real duration: 0
    property string videoURL
    // Tests and the tour play a demo-server file through an HTML5 video.
    property int playerAdapter: VimeoPageBridge.VideoService
    readonly property alias bridge: pageBridge
    readonly property alias webView: view

    signal recentWatchTimeWritten(real seconds)
    signal maxWatchTimeWritten(real seconds)

    VimeoPageBridge {
        id: pageBridge
        reportsProgress: true
        videoURL: root.videoURL
        startTime: root.startTime
        elapsedTime: root.elapsedTime
        isScrubbingLocked: root.isScrubbingLocked
        duration: root.duration
        playerAdapter: root.playerAdapter
        onRecentWatchTimeWritten: function(seconds) {
            root.recentWatchTime = seconds
            root.recentWatchTimeWritten(seconds)
        }
        onMaxWatchTimeWritten: function(seconds) {
            root.maxWatchTime = seconds
            root.maxWatchTimeWritten(seconds)
        }
    }
    Component.onCompleted: {
        pageBridge.recentWatchTime = root.recentWatchTime
        pageBridge.maxWatchTime = root.maxWatchTime
    }

    VideoPageView {
        id: view
        objectName: "vimeoWebView"
        anchors.fill: parent
        bridge: pageBridge
    }
}
