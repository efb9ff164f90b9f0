import QtQuick
import Velmora

// The video service's player page for a public video: it hands the page the address once it has
// loaded, and takes nothing back.
Item {
    id: root

    property string videoURL
    // Tests and the tour play a demo-server file through an HTML5 video.
    property int playerAdapter: VimeoPageBridge.VideoService
    readonly property alias bridge: pageBridge
    readonly property alias webView: view

    VimeoPageBridge {
        id: pageBridge
        reportsProgress: false
        videoURL: root.videoURL
        playerAdapter: root.playerAdapter
    }

    VideoPageView {
        id: view
        objectName: "publicVimeoWebView"
        anchors.fill: parent
        bridge: pageBridge
    }
}
