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
    readonly property Item cardItem: cardLoader.item

    // The course card asks to open its course.
    signal openRequested(int kind, var arguments)

    implicitWidth: 390
    implicitHeight: cardLoader.item ? cardLoader.item.implicitHeight : 0
    height: implicitHeight

    Loader {
        id: cardLoader
        width: root.width
        focus: true
        sourceComponent: root.card === "course" ? courseCard
                       : root.card === "journal" ? journalCard
                       : root.card === "badge" ? badgeCard
                       : root.card === "knowledgeArea" ? knowledgeCard
                       : root.card === "snippet" ? snippetCard
                       : root.card === "snippetRecommendation" ? recommendationCard
                       : root.card === "kind" ? (ScreenRegistry.isRegistered(root.choice.kind) ? kindCard : unregisteredCard)
                       : null
    }

    Component {
        id: courseCard
        FeedCourseView {
            feedCourse: root.feedItem
            hostState: root.hostState
            mainViewModel: root.mainViewModel
            onOpenRequested: (kind, args) => root.openRequested(kind, args)
        }
    }
    Component {
        id: journalCard
        FeedJournal { feedJournal: root.feedItem }
    }
    Component {
        id: badgeCard
        UserBadgeView { homefeedData: root.feedItem }
    }
    Component {
        id: knowledgeCard
        KnowledgeAreaBadge { knowledgeData: root.feedItem }
    }
    Component {
        id: snippetCard
        HomeSnippetView {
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
    Component {
        id: recommendationCard
        SnippetRecommendationView {
            feedSnippet: root.feedItem
            row: root.row
            liked: root.liked
            helpfulText: root.helpfulText
            feed: root.feed
            mainViewModel: root.mainViewModel
            hostState: root.hostState
        }
    }
    Component {
        id: kindCard
        ScreenLoader {
            objectName: "feedCardKind"
            implicitHeight: screen ? screen.implicitHeight : 0
            height: implicitHeight
            canGoBack: false
            kind: root.choice.kind
            arguments: root.choice.arguments
            lent: root.lent
        }
    }
    Component {
        id: unregisteredCard
        Rectangle {
            objectName: "unregisteredFeedCard"
            implicitHeight: compact.implicitHeight + 24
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
