pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// A snippet hit of the global search: the author row with the options button, the text with the
// searched words in bold (links open outside only when they are web or mail links; no script runs),
// the picture strip and a player for each video, and the helpful button with its count. The mark and
// count live on the list's shared hit: a tap goes through the list (`marks`), which puts both back
// when the call fails. The card opens nothing itself.
FocusScope {
    id: root
    objectName: "globalSearchSnippetView"

    // The row's shared hit, its place in the list and the list's helpful roles.
    property var globalSnippet
    property int row: -1
    property bool liked: false
    property string helpfulText
    // The list's helpful buttons; without them the card only shows.
    property SearchHelpfulMarks marks: null
    // The search text whose words are bold.
    property string searchText
    // The host's option values and the app's view model, written by the options button.
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    // Taken as the lists give them; the card gives them no behaviour.
    property bool loader: true
    property bool showShimmer: true
    // Stand-ins for the players' web pages (tests and the tour).
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService
    // The text's measured height, as the label reports it.
    property real height_: 0
    readonly property GlobalSearchSnippetCardModel card: card

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 26

    // The card's own review view model (the helpful call) and video helper.
    SnippetReviewVM { id: review }
    SnippetViewModel { id: cardSnippetVM }
    GlobalSearchSnippetCardModel {
        id: card
        snippet: root.globalSnippet
    }

    function showOptions() {
        if (root.mainViewModel)
            root.mainViewModel.showOptions = true
        const values = card.searchOptionValues()
        if (root.optionState) {
            for (const key in values)
                root.optionState[key] = values[key]
        }
    }
    function toggleHelpful() {
        if (root.marks && card.hasId)
            root.marks.toggle(root.row, review)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        id: column
        y: 10
        width: root.width
        spacing: 15

        SnippetAuthorRow {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            author: card.author
            imageUrl: card.authorImageUrl
            date: card.date
            pictureSize: 30
            pictureRadius: 8
            onOptionsRequested: root.showOptions()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            AttributedLabelGlobal {
                id: description
                objectName: "snippetText"
                Layout.fillWidth: true
                Layout.leftMargin: 19
                Layout.rightMargin: 19
                // The frame follows the height the label reports, once per layout pass.
                Layout.preferredHeight: root.height_ > 0 ? root.height_ : implicitHeight
                visible: card.description !== ""
                // The server's HTML, read once per change into a safe document (no script, no
                // remote resource) with the search words in bold.
                attributedText: card.description
                searchText: root.searchText
                linkColorName: "linkColor"
                onDynamicHeightChanged: root.height_ = dynamicHeight
            }
            SnippetMediaBlock {
                Layout.fillWidth: true
                visible: card.showCarousel || card.videos.length > 0
                card: card
                snippetVM: cardSnippetVM
                stripBackground: Theme.neutralsBase0
                youTubePlayer: root.youTubePlayer
                vimeoPlayerAdapter: root.vimeoPlayerAdapter
            }
        }
        SnippetHelpfulRow {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            liked: root.liked
            helpfulText: root.helpfulText
            canMark: card.hasId && root.marks !== null
            onToggled: root.toggleHelpful()
        }
    }
}
