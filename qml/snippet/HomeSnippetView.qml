import QtQuick
import QtQuick.Layouts
import Velmora

// The home feed's card of a posted snippet: the followed-topic banner when the post reached the
// learner through a followed topic (the author row then sits right under it), the author row with the
// options, the text, the pictures and players, the tag chips and the helpful row. The mark and count are
// the feed's: a tap goes through the feed with the host's review view model, and a refused call puts
// both back.
FocusScope {
    id: root
    objectName: "homeSnippetView"

    // The feed item (a FeedData), its row and the feed's helpful roles.
    // Stand-ins for the players' web pages (tests and the tour), handed to the card's players.
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService
    property var feedSnippet
    property int row: -1
    property bool liked: false
    property string helpfulText
    // The feed (its helpful call) and the host's review view model.
    property HomeFeedViewModal feed: null
    property SnippetReviewVM snippetReviewVm: null
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    readonly property alias card: card

    implicitWidth: 390
    implicitHeight: column.implicitHeight

    SnippetViewModel { id: cardSnippetVM }
    SnippetCardModel {
        id: card
        kind: SnippetCardModel.Kind.home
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
        width: root.width
        spacing: 16

        ColumnLayout {
            objectName: "subscriptionBanner"
            Layout.fillWidth: true
            visible: card.subscribed
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 10
                HashTagView {}
                Text {
                    objectName: "subscriptionText"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    //% "New snippet in a topic you follow"
                    text: qsTrId("newSnippetSubscription")
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.neutralsBase0
            }
        }
        SnippetAuthorRow {
            objectName: "authorRow"
            Layout.fillWidth: true
            Layout.topMargin: card.authorTopInset
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            pictureRadius: 5
            author: card.author
            imageUrl: card.authorImageUrl
            date: card.date
            onOptionsRequested: root.showOptions()
        }
        AttributedLabel {
            objectName: "snippetText"
            // Its height is the layout's: no report, so nothing is left for later when a list lets the
            // card go (a call left for a card gone crashed Qt 6.4 while the feed scrolled).
            reportsHeight: false
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: card.description !== ""
            attributedText: card.description
        }
        SnippetMediaBlock {
            Layout.fillWidth: true
            youTubePlayer: root.youTubePlayer
            vimeoPlayerAdapter: root.vimeoPlayerAdapter
            visible: card.showCarousel || card.videos.length > 0
            card: card
            snippetVM: cardSnippetVM
            stripBackground: Theme.neutralsBase0
        }
        EventTagView {
            objectName: "snippetTags"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: card.tags.length > 0
            eventTagDatas: card.tags
        }
        SnippetHelpfulRow {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            liked: root.liked
            helpfulText: root.helpfulText
            canMark: card.hasId && root.feed !== null && root.snippetReviewVm !== null
            onToggled: if (root.feed && root.snippetReviewVm) root.feed.toggleHelpful(root.row, root.snippetReviewVm)
        }
    }
}
