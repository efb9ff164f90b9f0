import QtQuick
import QtQuick.Layouts
import Velmora

// The full card of one snippet on the screen a link opens: the author row (no options), the text in a
// web view without page scripts (dark with the app's dark theme; links open outside), the pictures and
// players, the topic chips when the snippet has a tag list, and the helpful row. The snippet is asked
// for again each time the card comes on screen; the mark goes through the loader, which puts it back when the
// call fails.
FocusScope {
    id: root
    objectName: "snippetUniversalView"

    // Stand-ins for the players' web pages (tests and the tour), handed to the card's players.
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService
    required property UniversalSnippetViewModel universalSnippetVM
    property double snippetId: 0
    property bool loadsOnAppear: true
    readonly property alias card: card

    implicitWidth: 390
    implicitHeight: column.implicitHeight

    SnippetReviewVM { id: review }
    SnippetViewModel { id: cardSnippetVM }
    SnippetCardModel {
        id: card
        kind: SnippetCardModel.Kind.detail
        record: root.universalSnippetVM.record
    }
    SnippetWebViewViewModel {
        id: page
        fragment: card.description
        isdarkMode: Theme.dark
    }

    // Asked for again each time the card comes on screen (not while its screen shows another page, so
    // that the screen's own first answer, a failure included, is the one shown).
    function appear() {
        if (root.visible && root.loadsOnAppear)
            root.universalSnippetVM.getSnippetDetails(root.snippetId)
    }
    Component.onCompleted: root.appear()
    onVisibleChanged: root.appear()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 0

        SnippetAuthorRow {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 6
            hasOptions: false
            author: card.author
            imageUrl: card.authorImageUrl
            date: card.date
        }
        SnippetSingleWebView {
            id: text
            objectName: "snippetWebText"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.preferredHeight: Math.max(1, text.dynamicHeight)
            visible: card.description !== ""
            viewModel: page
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
            Layout.margins: 16
            visible: card.hasTags
            eventTagDatas: card.tags
        }
        SnippetHelpfulRow {
            Layout.fillWidth: true
            Layout.margins: 16
            liked: root.universalSnippetVM.liked
            helpfulText: root.universalSnippetVM.helpfulText
            canMark: root.universalSnippetVM.canMark
            onToggled: root.universalSnippetVM.toggleHelpful(review)
        }
    }
}
