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
    // A search view model whose text is the search text: the cards read the words to set in bold there.
    property GlobalSearchKindList textSource: null
    // What the screens a hit opens need: the app-wide learning-path view model and what they are lent.
    property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm: null
    property var lent: ({})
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

        // Tab reaches the sections' cards and buttons below the fold: the page scrolls to each.
        FocusInView {
            flickable: scroll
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
                card: eventCard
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
                card: courseCard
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
                card: learningPathCard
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
                card: bookCard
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

    // The result cards' page: the search text, the option values, the screen a hit opens over the
    // screen and the toast of a hit that cannot open; it loads nothing itself.
    GlobalSearchResultPage {
        id: hitPage
        anchors.fill: parent
        namePrefix: "globalSearchAll"
        list: root.textSource
        loadsOnAppearing: false
        optionState: root.optionState
        mainViewModel: root.mainViewModel as MainViewModel
        learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
        lent: root.lent
    }
    Component {
        id: eventCard
        GlobalSearchEventView {
            id: hit
            objectName: "globalSearchAllEventCard" + hit.index
            page: hitPage
        }
    }
    Component {
        id: courseCard
        GlobalSearchCourseView {
            id: hit
            objectName: "globalSearchAllCourseCard" + hit.index
            page: hitPage
        }
    }
    Component {
        id: learningPathCard
        GlobalSearchLearningPathView {
            id: hit
            objectName: "globalSearchAllLearningPathCard" + hit.index
            page: hitPage
        }
    }
    Component {
        id: bookCard
        GlobalSearchBookView {
            id: hit
            objectName: "globalSearchAllBookCard" + hit.index
            page: hitPage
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
