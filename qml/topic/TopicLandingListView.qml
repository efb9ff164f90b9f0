pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// One list of a topic page's tab (its snippets, courses, learning paths, books or events, by `member`): the filter row
// (the text "filter" and the filter control with its count badge; Tab reaches it, Enter or Space opens
// the member's filter sheet) over the refreshable list of the member's cards on the one list view. The
// next page when the last card comes into view; the page's spinner while the list loads; pull down to
// refresh, the spinner above until the reload ends. While the content is scrolled up from its start the
// page's header hides (TopicHeaderHiding). The snippet list alone is hidden from captures when the
// learner's setting asks for it.
FocusScope {
    id: root

    // "snippets", "courses", "learningPaths", "books" or "events".
    required property string member
    // The member's view model.
    required property PagedListBase list
    required property int filterCount
    // The snippet list's own type, which its cards take.
    property TopicLandingSnippetViewModel snippetVm: null
    property string tagName
    property TopicLandingMainContentModel topicPage: null
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    property string selectedTag
    property bool refreshing: false
    // The sheet open (the filter sheet's cover).
    readonly property bool sheetShown: filterCover.opened
    readonly property alias view: paged.view
    readonly property string cardName: TopicListScreens.cardName(root.member)
    readonly property alias headerHiding: hiding

    // The filter control asked for its sheet (kind and arguments, as the filter openers give them).
    signal filterRequested(int kind, var arguments)

    function refresh() {
        if (root.refreshing)
            return
        root.refreshing = true
        TopicListScreens.refresh(root.list, root.tagName)
    }
    function openFilter() {
        const kind = TopicListScreens.filterKind(root.member)
        const args = TopicListScreens.filterArguments(root.list, root.member, root.tagName)
        root.filterRequested(kind, args)
        filterCover.show(kind, args)
    }

    implicitWidth: 390
    implicitHeight: 700

    Connections {
        target: TopicListScreens
        function onRefreshEnded(list) { if (list === root.list) root.refreshing = false }
    }

    TopicHeaderHiding {
        id: hiding
        page: root.topicPage
        queued: TopicListScreens.headerQueued(root.member)
    }
    Connections {
        target: paged.view
        function onContentYChanged() {
            hiding.scrolled(paged.view.contentY, paged.view.originY - paged.view.topMargin)
        }
    }
    // The first position counts too: a list that comes at its start shows the header, whatever the tab
    // before it left.
    Component.onCompleted: hiding.scrolled(paged.view.contentY, paged.view.originY - paged.view.topMargin)

    Item {
        id: filterRow
        objectName: "topicFilterRow"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 52

        Row {
            id: label
            objectName: "topicFilterLabel"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.topMargin: 10
            spacing: TopicListScreens.labelSpacing(root.member, root.filterCount)
            Text {
                objectName: "topicFilterText"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                //% "Filter"
                text: qsTrId("filter")
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
            }
            FilterButton {
                id: filterButton
                objectName: "topicFilterButton"
                focus: true
                badgeText: TopicListScreens.badgeText(root.filterCount)
                onPressed: root.openFilter()
            }
        }
        MouseArea {
            anchors.fill: label
            anchors.margins: -4
            onClicked: root.openFilter()
        }
    }

    HideWithScreenshot {
        id: guard
        objectName: "topicListGuard"
        anchors.top: filterRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        protect: TopicListScreens.guarded(root.member) && MediaRules.preventScreenshotScreenrecord()
        isAlertNeeded: true

        PagedListView {
            id: paged
            anchors.fill: parent
            rowsObjectName: "topicListRows"
            list: root.list
            refreshing: root.refreshing
            onRefreshRequested: root.refresh()
            onRowShown: (index) => TopicListScreens.cardAppeared(root.list, root.member, index, root.tagName)
            card: root.cardName === "TopicLandingSnippetCardView" ? snippetCard
                : root.cardName === "TopicLandingCourseCardView" ? courseCard
                : root.cardName === "TopicLandingBooksCardView" ? bookCard
                : root.cardName === "TopicLandingEventCardView" ? eventCard : pathCard
        }
    }

    Component {
        id: snippetCard
        TopicLandingSnippetCardView {
            id: snippetView
            required property int index
            required property var model
            objectName: "topicListCard" + snippetView.index
            snippet: snippetView.model.snippet
            row: snippetView.index
            liked: snippetView.model.isLiked
            helpfulText: snippetView.model.helpfulText
            snippetVm: root.snippetVm
            optionState: root.optionState
            mainViewModel: root.mainViewModel
            // A copy of the page's tag when the card is made.
            Component.onCompleted: snippetView.selectedTag = root.selectedTag
        }
    }
    Component {
        id: courseCard
        TopicLandingCourseCardView {
            id: courseView
            required property int index
            required property var model
            objectName: "topicListCard" + courseView.index
            course: courseView.model.course
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }
    Component {
        id: pathCard
        TopicLandingLearningPathCardView {
            id: pathView
            required property int index
            required property var model
            objectName: "topicListCard" + pathView.index
            learningPath: pathView.model.learningPath
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }

    Component {
        id: bookCard
        TopicLandingBooksCardView {
            id: bookView
            required property int index
            required property var model
            objectName: "topicListCard" + bookView.index
            book: bookView.model.book
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }
    Component {
        id: eventCard
        TopicLandingEventCardView {
            id: eventView
            required property int index
            required property var model
            objectName: "topicListCard" + eventView.index
            event: eventView.model.event
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }

    TopicCardCover {
        id: filterCover
    }
}
