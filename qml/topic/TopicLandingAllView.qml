pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The "all" tab of a topic page: in one refreshable column on the page's grey, the sections of the
// topic's snippets, events, courses, learning paths and books, each with every row the summary holds;
// in their place the empty state when the summary's five lists are all there and empty. A pull past 50
// points hands the tag to the summary's view model and loads the summary again (the tab's container
// then shows the loading page in its place). While the column is scrolled up from its start the page's
// header hides (TopicHeaderHiding, from the column's position). The whole tab is under the capture
// guard when the learner's setting asks for it. The tab makes with itself only the cards that can be in
// sight, through the sections in order; the others follow a few at a time, a frame's time apart.
FocusScope {
    id: root
    objectName: "topicLandingAllView"

    // The page's summary view model (its `topicLandingData` is what the sections show).
    required property TopicLandingMainViewModel viewModel
    property var topicLandingData: root.viewModel.topicLandingData
    property string tagName
    property string selectedTag
    property TopicLandingMainContentModel topicPage: null
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    readonly property bool showsEmpty: TopicListScreens.allTabEmpty(root.topicLandingData)
    readonly property alias scroll: scroll
    readonly property alias headerHiding: hiding
    readonly property alias guard: guard
    // How many cards may be made, counted through the sections in order (none until the tab is complete
    // and every section knows its rows), and whether every one is.
    property int madeCards: 0
    property bool complete: false
    readonly property int cardCount: snippets.cardCount + events.cardCount + courses.cardCount
                                     + paths.cardCount + books.cardCount
    readonly property bool everyCardMade: root.madeCards >= root.cardCount
    // The cards a section may make with `before` cards in the sections above it.
    function cardLimitAfter(before: int): int {
        return root.complete ? TopicListScreens.sectionCardLimit(root.madeCards, before) : 0
    }
    // Cards are made one at a time until those made reach past the bottom of the view (so nothing in
    // sight moves as the cards below it are made).
    function makeCardsInSight() {
        while (!root.everyCardMade) {
            const made = snippets.madeCardsHeight() + events.madeCardsHeight() + courses.madeCardsHeight()
                         + paths.madeCardsHeight() + books.madeCardsHeight()
            if (!TopicListScreens.moreCardsInSight(made, scroll.flickable.contentY + scroll.height))
                return
            root.madeCards += 1
        }
    }
    onHeightChanged: if (root.complete) root.makeCardsInSight()

    implicitWidth: 390
    implicitHeight: 700

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundNew
    }

    // Two turns, as the column's position first settles and then the header follows.
    TopicHeaderHiding {
        id: hiding
        page: root.topicPage
        queued: true
    }
    Connections {
        target: scroll.flickable
        function onContentYChanged() {
            hiding.scrolled(scroll.flickable.contentY, scroll.flickable.originY)
            // Scrolled ahead of the steps: what comes into sight is made at once.
            if (root.complete)
                root.makeCardsInSight()
        }
    }
    // The first position counts too: the tab comes at its start and shows the header.
    Component.onCompleted: {
        hiding.scrolled(scroll.flickable.contentY, scroll.flickable.originY)
        root.complete = true
        root.makeCardsInSight()
    }

    Timer {
        objectName: "topicAllCardSteps"
        interval: 16
        repeat: true
        running: root.complete && !root.everyCardMade
        onTriggered: root.madeCards += TopicListScreens.cardsPerStep()
    }

    HideWithScreenshot {
        id: guard
        objectName: "topicAllGuard"
        anchors.fill: parent
        protect: MediaRules.preventScreenshotScreenrecord()
        isAlertNeeded: true

        ZvRefreshableScrollView {
            id: scroll
            objectName: "topicAllScroll"
            anchors.fill: parent
            offset: 50
            // The container replaces the tab while the summary reloads, so nothing ends the spinner here.
            onRefresh: TopicListScreens.reloadSummary(root.viewModel, root.tagName)

            Column {
                id: sections
                objectName: "topicAllSections"
                width: scroll.width
                topPadding: 16
                bottomPadding: 10
                spacing: 16
                visible: !root.showsEmpty
                height: visible ? implicitHeight : 0

                AllLandingSnippetBodyView {
                    id: snippets
                    cardLimit: root.cardLimitAfter(0)
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                    selectedTag: root.selectedTag
                    mainTag: root.tagName
                }
                AllLandingEventBodyView {
                    id: events
                    cardLimit: root.cardLimitAfter(snippets.cardCount)
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                }
                AllLandingCourseBodyView {
                    id: courses
                    cardLimit: root.cardLimitAfter(snippets.cardCount + events.cardCount)
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                }
                AllLandingLearningPathBodyView {
                    id: paths
                    cardLimit: root.cardLimitAfter(snippets.cardCount + events.cardCount + courses.cardCount)
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                }
                AllLandingBookBodyView {
                    id: books
                    cardLimit: root.cardLimitAfter(snippets.cardCount + events.cardCount + courses.cardCount
                                                  + paths.cardCount)
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                }
            }
            EmptyDataErrorView {
                objectName: "topicAllEmpty"
                width: scroll.width
                height: visible ? scroll.height : 0
                visible: root.showsEmpty
                color: Theme.backgroundNew
                //% "No data found"
                heading: qsTrId("noDataaFount")
            }
        }
    }
}
