pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Velmora

// A colleague's snippet on a topic page: the author row with the options button, the text (styled once
// per row by the list; links open outside only when they are web or mail links), the pictures and
// players, the tag chips (each but the selected one opens its topic page on top), and the helpful row.
// The mark and count live on the list's shared post: a tap goes through the list, which puts both back
// when the call fails, and the card then says so. What the card shows of its row beyond the record
// (the strip's page, the players' position) is kept by the list, so a card made again for the row
// shows the same.
FocusScope {
    id: root
    objectName: "topicLandingSnippetCardView"

    // The row's post (a shared topic Snippet), its place in the list and the list's helpful roles.
    property var snippet
    property int row: -1
    property bool liked: false
    property string helpfulText
    // The list the card belongs to; without one the card only shows.
    property TopicLandingSnippetViewModel snippetVm: null
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    // The page's selected tag: its chip opens nothing.
    property string selectedTag
    // Taken as the lists give them; the card gives them no behaviour.
    property bool loader: true
    property bool showShimmer: true
    // The tag rows wrap at the screen's width less 20, taken when the card is made.
    property real maxWidth: 0
    readonly property TopicSnippetCardModel card: card

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32

    Component.onCompleted: {
        if (root.maxWidth <= 0)
            root.maxWidth = (Window.window ? Window.window.width : 390) - 20
    }

    // The card's own review model (the helpful call) and video helper.
    SnippetReviewVM { id: review }
    SnippetViewModel { id: cardSnippetVM }
    TopicSnippetCardModel {
        id: card
        record: root.snippet
        list: root.snippetVm
        row: root.row
        optionState: root.optionState
        mainViewModel: root.mainViewModel
        pageTag: root.selectedTag
        onOpenRequested: (kind, args) => cover.show(kind, args)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        id: column
        y: 16
        width: root.width
        spacing: 15

        SnippetAuthorRow {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            author: card.author
            imageUrl: card.authorImageUrl
            date: card.date
            onOptionsRequested: card.showOptions()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            AttributedLabel {
                id: description
                objectName: "snippetText"
                Layout.fillWidth: true
                Layout.leftMargin: 19
                Layout.rightMargin: 19
                Layout.preferredHeight: implicitHeight
                visible: styledText !== ""
                searchText: ""
                attributedText: ""
                styledText: root.snippetVm !== null && root.row >= 0
                            ? root.snippetVm.descriptionFor(root.row, Theme.neutralsBase1, Theme.link("linkColor"))
                            : ""
            }
            SnippetMediaBlock {
                id: media
                Layout.fillWidth: true
                visible: card.showCarousel || card.videos.length > 0
                card: card
                snippetVM: cardSnippetVM
                currentPage: root.snippetVm !== null ? root.snippetVm.stripPage(root.row) : 0
                elapsedVideoTime: root.snippetVm !== null ? root.snippetVm.videoPosition(root.row) : 0
                onCurrentPageChanged: if (root.snippetVm) root.snippetVm.setStripPage(root.row, currentPage)
                onElapsedVideoTimeChanged: if (root.snippetVm) root.snippetVm.setVideoPosition(root.row, elapsedVideoTime)
            }
        }
        CapsuleLayout {
            objectName: "snippetTags"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: card.tags.length > 0
            maxWidth: root.maxWidth
            items: card.tags
            content: TagCapsule {
                id: chip
                required property string modelData
                objectName: "tag-" + modelData
                tags: modelData
                fillColor: Theme.neutrals100
                maximumWidth: root.maxWidth
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: chip.modelData
                Accessible.onPressAction: card.tagTapped(chip.modelData)
                Keys.onReturnPressed: card.tagTapped(chip.modelData)
                Keys.onEnterPressed: card.tagTapped(chip.modelData)
                Keys.onSpacePressed: card.tagTapped(chip.modelData)
                MouseArea {
                    anchors.fill: parent
                    onClicked: card.tagTapped(chip.modelData)
                }
                FocusRing { shown: chip.activeFocus; cornerRadius: chip.height / 2 }
            }
        }
        SnippetHelpfulRow {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 4
            liked: root.liked
            helpfulText: root.helpfulText
            canMark: card.hasId && root.snippetVm !== null
            onToggled: card.toggleHelpful(review)
        }
    }

    ToastAlert {
        objectName: "helpfulFailedToast"
        kind: "failure"
        position: "bottom"
        edgeMargin: 16
        duration: 2000
        text: card.helpfulFailure
        isPresented: card.helpfulFailure !== ""
        onDismissed: card.helpfulFailure = ""
    }

    TopicCardCover {
        id: cover
        onClosed: card.tagPageClosed()
    }
}
