import QtQuick
import Velmora

// One media item of a snippet as a video, in an area 210 high: the player its source asks for
// (SnippetVideoPlayerChoice decides), the message "sorryThisVideoCannotBePlayed" on black when the
// link it needs cannot be played, or an empty area. The card owns the time played, the bar's flag and
// the web view's loading flag: each is a starting value here, and each write comes back through its
// written signal. `snippetVM` is kept for the card's call only.
Item {
    id: root

    property var material
    property real elapsedVideoTime: 0
    property bool showControlsBar: false
    property bool isLoading: false
    property var snippetVM: null
    // Doubles for tests and the tour: the embedded YouTube player, and the video service's page
    // playing a demo file.
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService
    readonly property alias choice: choice
    readonly property alias player: playerLoader.item

    signal elapsedVideoTimeWritten(real seconds)
    signal showControlsBarWritten(bool value)
    signal isLoadingWritten(bool value)

    implicitWidth: 390
    implicitHeight: 210
    height: 210

    SnippetVideoPlayerChoice {
        id: choice
        material: root.material
    }

    function writeElapsed(seconds: real) {
        root.elapsedVideoTime = seconds;
        root.elapsedVideoTimeWritten(seconds);
    }

    Component {
        id: youTube

        YTVideoPlayerView {
            objectName: "snippetYouTubePlayer"
            videoId: choice.videoId
            startAt: choice.startAt
            elapsedVideoTime: root.elapsedVideoTime
            player: root.youTubePlayer
            onElapsedVideoTimeWritten: function (seconds) {
                root.writeElapsed(seconds);
            }
        }
    }

    Component {
        id: filePlayer

        HomeVideoPlayerCustomView {
            objectName: "snippetFilePlayer"
            url: choice.videoURL
            startAt: 0
            elapsedVideoTime: root.elapsedVideoTime
            showControlsBar: root.showControlsBar
            videoURL: choice.videoURL
            totalDuration: choice.totalDuration
            onElapsedVideoTimeWritten: function (seconds) {
                root.writeElapsed(seconds);
            }
            onShowControlsBarWritten: function (value) {
                root.showControlsBar = value;
                root.showControlsBarWritten(value);
            }
        }
    }

    Component {
        id: vimeoPage

        PublicVimeoWebView {
            objectName: "snippetVimeoPage"
            videoURL: choice.embedUrl
            playerAdapter: root.vimeoPlayerAdapter
        }
    }

    Component {
        id: mediaServer

        WebView {
            objectName: "snippetMediaServerPage"
            url: choice.webUrl
            isLoading: root.isLoading
            onIsLoadingWritten: function (value) {
                root.isLoading = value;
                root.isLoadingWritten(value);
            }
        }
    }

    Component {
        id: cannotPlay

        Rectangle {
            objectName: "snippetVideoError"
            color: "black"

            ErrorMessageView {
                anchors.fill: parent
                anchors.margins: 16
                message: qsTrId("sorryThisVideoCannotBePlayed")
                textColor: "white"
            }
        }
    }

    Loader {
        id: playerLoader

        objectName: "snippetPlayerLoader"
        anchors.fill: parent
        sourceComponent: {
            switch (choice.choice) {
            case VideoRules.PlayerChoice.youTube:
                return youTube;
            case VideoRules.PlayerChoice.vimeoFile:
            case VideoRules.PlayerChoice.uploadedFile:
                return filePlayer;
            case VideoRules.PlayerChoice.publicVimeoPage:
                return vimeoPage;
            case VideoRules.PlayerChoice.mediaServerPage:
                return mediaServer;
            case VideoRules.PlayerChoice.cannotPlay:
                return cannotPlay;
            default:
                return null;
            }
        }
    }
}
