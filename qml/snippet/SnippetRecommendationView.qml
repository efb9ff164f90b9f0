import QtQuick
import QtQuick.Layouts
import Velmora

// The home feed's card of a recommended snippet: the reason line ("smilarityType" or
// "typeClustering", by the recommendation's subtype) with the date, then an outlined frame holding the
// author row with the options (assign-as-to-do is not offered here), the text, the pictures, the
// players (only when the post itself is a video with an address), the tag chips and the helpful row.
// The mark and count are the feed's, sent with the card's own review view model.
FocusScope {
    id: root
    objectName: "snippetRecommendationView"

    // Stand-ins for the players' web pages (tests and the tour), handed to the card's players.
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService
    property var feedSnippet
    property int row: -1
    property bool liked: false
    property string helpfulText
    property HomeFeedViewModal feed: null
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    readonly property alias card: card

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 20

    SnippetReviewVM { id: review }
    SnippetViewModel { id: cardSnippetVM }
    SnippetCardModel {
        id: card
        kind: SnippetCardModel.Kind.recommended
        record: root.feedSnippet
    }

    function showOptions() {
        const values = card.optionValues()
        if (root.hostState) {
            for (const key in values)
                root.hostState[key] = values[key]
        }
        if (root.mainViewModel)
            root.mainViewModel.showOptions = true
        else if (root.hostState)
            root.hostState.showOptions = true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        id: column
        x: 16
        y: 10
        width: root.width - 32
        spacing: 6

        Text {
            objectName: "recommendationReason"
            Layout.fillWidth: true
            visible: card.reason !== ""
            textFormat: Text.PlainText
            text: card.reason
            font: TextStyle.captionRegular
            color: Theme.neutrals700
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "recommendationDate"
            Layout.fillWidth: true
            visible: card.reason !== "" && card.date !== ""
            textFormat: Text.PlainText
            text: card.date
            font: TextStyle.captionRegular12
            color: Theme.neutrals500
        }

        Rectangle {
            objectName: "recommendationFrame"
            Layout.fillWidth: true
            Layout.preferredHeight: frame.implicitHeight
            radius: 10
            color: "transparent"
            border.width: 0.5
            border.color: Theme.neutrals100

            ColumnLayout {
                id: frame
                width: parent.width
                spacing: 0

                SnippetAuthorRow {
                    Layout.fillWidth: true
                    Layout.margins: 16
                    Layout.topMargin: 10
                    Layout.bottomMargin: 10
                    spacing: 6
                    pictureSize: 40
                    author: card.author
                    imageUrl: card.authorImageUrl
                    date: ""
                    onOptionsRequested: root.showOptions()
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.neutralsBase0
                }
                AttributedLabel {
                    objectName: "snippetText"
                    // Its height is the layout's: no report, so nothing is left for later when a list lets the
                    // card go (a call left for a card gone crashed Qt 6.4 while the feed scrolled).
                    reportsHeight: false
                    Layout.fillWidth: true
                    Layout.margins: 16
                    Layout.bottomMargin: 0
                    visible: card.description !== ""
                    attributedText: card.description
                }
                SnippetMediaBlock {
                    Layout.fillWidth: true
                    youTubePlayer: root.youTubePlayer
                    vimeoPlayerAdapter: root.vimeoPlayerAdapter
                    Layout.topMargin: 10
                    visible: card.showCarousel || card.videos.length > 0
                    card: card
                    snippetVM: cardSnippetVM
                    stripBackground: Theme.neutralsBase0
                }
                EventTagView {
                    objectName: "snippetTags"
                    Layout.fillWidth: true
                    Layout.margins: 16
                    Layout.topMargin: 8
                    visible: card.tags.length > 0
                    eventTagDatas: card.tags
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.neutrals100
                }
                SnippetHelpfulRow {
                    Layout.fillWidth: true
                    Layout.margins: 12
                    liked: root.liked
                    helpfulText: root.helpfulText
                    canMark: card.hasId && root.feed !== null
                    onToggled: if (root.feed) root.feed.toggleHelpful(root.row, review)
                }
            }
        }
    }
}
