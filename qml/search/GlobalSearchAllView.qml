pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The all tab's page: the sections in their fixed order (topics, events, courses, learning paths,
// books, snippets), each showing as the page's rules say, or the empty page for a reply that holds
// nothing but an empty topic list. The search screen's capture guard covers it.
Item {
    id: root
    objectName: "globalSearchAllView"

    required property GlobalSearchAllPageModel page
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    property real maxWidth: 370
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService
    // The cards of the other kinds' sections, each made with `index` and `model` (the kind's roles).
    property Component eventCard: null
    property Component courseCard: null
    property Component learningPathCard: null
    property Component bookCard: null
    readonly property alias flickable: scroll

    EmptyDataErrorView {
        objectName: "globalSearchAllEmpty"
        anchors.fill: parent
        visible: root.page.page === "empty"
        //% "No data found"
        heading: qsTrId("noDataaFount")
    }

    Flickable {
        id: scroll
        objectName: "globalSearchAllScroll"
        anchors.fill: parent
        visible: root.page.page === "page"
        contentHeight: sections.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Rectangle {
            width: scroll.width
            height: Math.max(scroll.height, scroll.contentHeight)
            color: Theme.backgroundNew
        }

        Column {
            id: sections
            y: 16
            width: scroll.width
            spacing: 16

            GlobalSearchAllTopicView {
                width: sections.width
                page: root.page
                maxWidth: root.maxWidth
                type: ""
            }
            GlobalSearchAllSection {
                objectName: "globalSearchAllEventView"
                width: sections.width
                page: root.page
                isFrom: "event"
                //% "Event"
                heading: qsTrId("event")
                iconName: "globalCalender"
                iconTint: Theme.primary
                rows: root.page.events
                card: root.eventCard
            }
            GlobalSearchAllSection {
                objectName: "globalSearchAllCourseView"
                width: sections.width
                page: root.page
                isFrom: "course"
                //% "Course"
                heading: qsTrId("course")
                iconName: "globalCourse"
                rows: root.page.courses
                card: root.courseCard
            }
            GlobalSearchAllSection {
                objectName: "globalSearchAllLearningPathView"
                width: sections.width
                page: root.page
                isFrom: "learningPath"
                //% "Learning path"
                heading: qsTrId("learningPath")
                iconName: "globalPath"
                rows: root.page.learningPaths
                card: root.learningPathCard
            }
            GlobalSearchAllSection {
                objectName: "globalSearchAllBookView"
                width: sections.width
                page: root.page
                isFrom: "books"
                //% "Book"
                heading: qsTrId("book")
                iconName: "globalBook"
                rows: root.page.books
                card: root.bookCard
            }
            GlobalSearchAllSection {
                objectName: "globalSearchAllSnippetView"
                width: sections.width
                page: root.page
                isFrom: "snippet"
                //% "Snippet"
                heading: qsTrId("snippet")
                iconName: "article"
                rows: root.page.snippets
                card: snippetCard
            }
        }
    }

    Component {
        id: snippetCard
        GlobalSearchSnippetView {
            id: card
            required property int index
            required property var model
            objectName: "globalSearchAllSnippetCard" + card.index
            globalSnippet: card.model.snippet
            row: card.index
            liked: card.model.liked
            helpfulText: card.model.helpfulText
            marks: root.page.snippetMarks
            searchText: root.page.globalSearchViewModel ? root.page.globalSearchViewModel.searchText : ""
            optionState: root.optionState
            mainViewModel: root.mainViewModel
            youTubePlayer: root.youTubePlayer
            vimeoPlayerAdapter: root.vimeoPlayerAdapter
        }
    }

    HelpfulFailedToast {
        source: root.page.snippetMarks
    }
}
