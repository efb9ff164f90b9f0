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
    readonly property TopicLandingMainContentModel page: root.topicPage as TopicLandingMainContentModel
    readonly property bool settling: !(root.page && root.page.ishide)

    signal dismissRequested()

    readonly property TopicLandingSnippetViewModel snippets: root.viewModel as TopicLandingSnippetViewModel
    readonly property TopicLandingCourseViewModel courses: root.viewModel as TopicLandingCourseViewModel
    readonly property TopicLandingLearningPathViewModel paths:
        root.viewModel as TopicLandingLearningPathViewModel

    Loader {
        id: shown
        anchors.fill: parent
        onLoaded: {
            const list = shown.item as TopicLandingListView
            if (list)
                list.view.positionViewAtIndex(root.scrolledRows, ListView.Beginning)
        }
    }

    Component.onCompleted: {
        const common = { tagName: root.tagName, topicPage: root.page, optionState: root.optionState,
                         mainViewModel: root.mainViewModel }
        if (root.snippets)
            shown.setSource("TopicLandingSnippetScrollView.qml",
                            Object.assign({ snippetVm: root.snippets, selectedTag: root.tagName }, common))
        else if (root.courses)
            shown.setSource("TopicLandingCourseScrollView.qml", Object.assign({ courseVm: root.courses }, common))
        else if (root.paths)
            shown.setSource("TopicLandingLearningPathScrollView.qml",
                            Object.assign({ learningPathVm: root.paths }, common))
    }
}
