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
            onElapsedVideoTimeWritten: seconds => root.elapsedVideoTime = seconds
            onShowControlsBarWritten: value => root.showControlsBar = value
            onIsLoadingWritten: value => root.isLoading = value
        }
    }
}
