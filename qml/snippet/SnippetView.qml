import QtQuick
import QtQuick.Layouts
import Velmora

// One card of the Browse snippets list: the author row with the options, the text (rich, links
// outside), the pictures and players, the tag chips (each opens its topic page), and the helpful row.
// The mark and count are the list's: a tap goes through the list, which puts both back when the call
// fails. The options write the host's option state as the card model says and raise the sheet.
FocusScope {
    id: root
    objectName: "snippetView"

    // The row's snippet (a shared record), its place in the list and the list's helpful roles.
    // Stand-ins for the players' web pages (tests and the tour), handed to the card's players.
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService
    property var snippet
    property int row: -1
    property bool liked: false
    property string helpfulText
    // The list the card belongs to (its helpful call); without one the thumb only shows.
    property SnippetViewModel snippetVm: null
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    readonly property alias card: card

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 16

    // The card's own review view model (the helpful call) and video helper.
    SnippetReviewVM { id: review }
    SnippetViewModel { id: cardSnippetVM }
    SnippetCardModel {
        id: card
        kind: SnippetCardModel.Kind.browse
        record: root.snippet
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
    function toggleHelpful() {
        if (root.snippetVm && card.hasId)
            root.snippetVm.toggleHelpful(root.row, review)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 16

        SnippetAuthorRow {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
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
            canMark: card.hasId && root.snippetVm !== null
            onToggled: root.toggleHelpful()
        }
    }
}
