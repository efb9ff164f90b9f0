import QtQuick
import Velmora

// Stands in for a topic tab in the tour where the tab shows one of the topic lists: the real list of
// the tab's view model (snippets, courses or learning paths), scrolled `scrolledRows` cards down from
// its start, so that the page's header follows the list as the learner scrolled it: the tour waits
// ("settling") until the page's header has hidden. It takes what a tab takes.
Item {
    id: root
    objectName: "topicListTourTab"

    property string kindName
    property QtObject viewModel
    property string tagName
    property QtObject optionState
    property QtObject topicPage
    property QtObject mainViewModel
    property bool isSnippetPresent
    property bool isCoursePresent
    property bool isLearningPathPresent
    property int scrolledRows: 3
    readonly property bool settling: !(root.topicPage && root.topicPage.ishide)

    signal dismissRequested()

    readonly property TopicLandingSnippetViewModel snippets: root.viewModel as TopicLandingSnippetViewModel
    readonly property TopicLandingCourseViewModel courses: root.viewModel as TopicLandingCourseViewModel
    readonly property TopicLandingLearningPathViewModel paths:
        root.viewModel as TopicLandingLearningPathViewModel

    Loader {
        id: shown
        anchors.fill: parent
        sourceComponent: root.snippets ? snippetList : root.courses ? courseList : root.paths ? pathList : null
        onLoaded: Qt.callLater(() => {
            const list = shown.item as TopicLandingListView
            if (list)
                list.view.positionViewAtIndex(root.scrolledRows, ListView.Beginning)
        })
    }

    Component {
        id: snippetList
        TopicLandingSnippetScrollView {
            snippetVm: root.snippets
            tagName: root.tagName
            topicPage: root.topicPage as TopicLandingMainContentModel
            optionState: root.optionState as TopicOptionState
            mainViewModel: root.mainViewModel
            selectedTag: root.tagName
        }
    }
    Component {
        id: courseList
        TopicLandingCourseScrollView {
            courseVm: root.courses
            tagName: root.tagName
            topicPage: root.topicPage as TopicLandingMainContentModel
            optionState: root.optionState as TopicOptionState
            mainViewModel: root.mainViewModel
        }
    }
    Component {
        id: pathList
        TopicLandingLearningPathScrollView {
            learningPathVm: root.paths
            tagName: root.tagName
            topicPage: root.topicPage as TopicLandingMainContentModel
            optionState: root.optionState as TopicOptionState
            mainViewModel: root.mainViewModel
        }
    }
}
