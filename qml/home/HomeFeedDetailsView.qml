pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// One row of the home feed: the card of the item's kind, as HomeScreens.card chooses it. The feed's
// own cards and the snippet cards are placed here; the cards of the areas that build on the feed are
// registry kinds, shown with the host's environment lent (a kind nobody registered shows a compact
// row naming it, with the item's date). An item without a kind, or of a kind this release does not
// show, makes an empty row. The cards write the host's option state themselves.
FocusScope {
    id: root
    objectName: "homeFeedDetailsView"

    // The row's FeedData, its index and the feed's helpful roles.
    property var feedItem
    property int row: -1
    property bool liked: false
    property string helpfulText
    property HomeFeedViewModal feed: null
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    property SnippetReviewVM snippetReviewVm: null
    // What the registry kinds are lent (the host's environment, as the screen took it).
    property var lent: ({})

    readonly property var choice: HomeScreens.card(root.feedItem)
    readonly property string card: root.choice.card
    // The card shown (null for an empty row).
    readonly property Item cardItem: {
        for (let i = 0; i < column.children.length; ++i) {
            const child = column.children[i]
            if ((child as Repeater) === null)
                return child
        }
        return null
    }

    // The course card asks to open its course.
    signal openRequested(int kind, var arguments)

    implicitWidth: 390
    implicitHeight: column.implicitHeight
    height: implicitHeight

    // The one card of the row, made by the repeater of its kind.
    Column {
        id: column
        width: root.width

        Repeater {
            model: root.card === "course" ? 1 : 0
            delegate: FeedCourseView {
                width: column.width
                feedCourse: root.feedItem
                hostState: root.hostState
                mainViewModel: root.mainViewModel
                onOpenRequested: (kind, args) => root.openRequested(kind, args)
            }
        }
        Repeater {
            model: root.card === "journal" ? 1 : 0
            delegate: FeedJournal {
                width: column.width
                feedJournal: root.feedItem
            }
        }
        Repeater {
            model: root.card === "badge" ? 1 : 0
            delegate: UserBadgeView {
                width: column.width
                homefeedData: root.feedItem
            }
        }
        Repeater {
            model: root.card === "knowledgeArea" ? 1 : 0
            delegate: KnowledgeAreaBadge {
                width: column.width
                knowledgeData: root.feedItem
            }
        }
        Repeater {
            model: root.card === "snippet" ? 1 : 0
            delegate: HomeSnippetView {
                width: column.width
                feedSnippet: root.feedItem
                row: root.row
                liked: root.liked
                helpfulText: root.helpfulText
                feed: root.feed
                snippetReviewVm: root.snippetReviewVm
                mainViewModel: root.mainViewModel
                hostState: root.hostState
            }
        }
        Repeater {
            model: root.card === "snippetRecommendation" ? 1 : 0
            delegate: SnippetRecommendationView {
                width: column.width
                feedSnippet: root.feedItem
                row: root.row
                liked: root.liked
                helpfulText: root.helpfulText
                feed: root.feed
                mainViewModel: root.mainViewModel
                hostState: root.hostState
            }
        }
        Repeater {
            model: root.card === "kind" && ScreenRegistry.isRegistered(root.choice.kind) ? 1 : 0
            delegate: ScreenLoader {
                id: kindCard
                objectName: "feedCardKind"
                width: column.width
                implicitHeight: kindCard.screen ? kindCard.screen.implicitHeight : 0
                height: implicitHeight
                canGoBack: false
                kind: root.choice.kind
                arguments: root.choice.arguments
                lent: root.lent
            }
        }
        Repeater {
            model: root.card === "kind" && !ScreenRegistry.isRegistered(root.choice.kind) ? 1 : 0
            delegate: Rectangle {
                objectName: "unregisteredFeedCard"
                width: column.width
                implicitHeight: compact.implicitHeight + 24
                height: implicitHeight
                color: Theme.base0
                Column {
                    id: compact
                    x: 16
                    y: 12
                    width: parent.width - 32
                    spacing: 4
                    Text {
                        objectName: "unregisteredKind"
                        width: parent.width
                        textFormat: Text.PlainText
                        text: root.choice.kindName ?? ""
                        font: TextStyle.captionBold
                        color: Theme.neutrals1000
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "feedDate"
                        width: parent.width
                        visible: text !== ""
                        textFormat: Text.PlainText
                        text: root.choice.dateText ?? ""
                        font: TextStyle.captionRegular12
                        color: Theme.neutrals700
                    }
                }
            }
        }
    }
}
