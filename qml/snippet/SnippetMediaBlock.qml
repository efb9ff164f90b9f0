pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// A snippet card's media, as its card model decides: the picture strip (given every entry) and one
// player for each video entry. The players share the card's time played, bar flag and loading flag.
Column {
    id: root

    required property SnippetCardModel card
    // Handed to the players (their own video id helper).
    property var snippetVM: null
    property color stripBackground: Theme.named("backgroundNew")
    property int currentPage: 0
    property real elapsedVideoTime: 0
    property bool showControlsBar: true
    property bool isLoading: false
    // Stand-ins for the players' web pages, which the card hands down (tests and the tour): the
    // embedded YouTube player, and the video service's page playing a demo file.
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService

    spacing: 10

    ImageTabViews {
        objectName: "snippetPictures"
        width: root.width
        visible: root.card.showCarousel
        materials: root.card.pictures
        currentPage: root.currentPage
        backgroundColor: root.stripBackground
        onCurrentPageChanged: root.currentPage = currentPage
    }

    Repeater {
        model: root.card.videos
        delegate: SnippetVideoPlayerView {
            required property var modelData
            required property int index
            objectName: "snippetPlayer" + index
            width: root.width
            material: modelData
            snippetVM: root.snippetVM
            elapsedVideoTime: root.elapsedVideoTime
            showControlsBar: root.showControlsBar
            isLoading: root.isLoading
            youTubePlayer: root.youTubePlayer
            vimeoPlayerAdapter: root.vimeoPlayerAdapter
            onElapsedVideoTimeWritten: seconds => root.elapsedVideoTime = seconds
            onShowControlsBarWritten: value => root.showControlsBar = value
            onIsLoadingWritten: value => root.isLoading = value
        }
    }
}
