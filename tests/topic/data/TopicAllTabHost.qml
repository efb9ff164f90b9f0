import QtQuick
import Velmora

// Stands in for the "all" tab's container in the tests: it hands the tag to the summary and loads it
// when it comes, and shows the real "all" view while the summary is shown (success or loading more),
// the loading page in its place otherwise, so that a pull's reload makes a fresh view.
Item {
    id: root
    objectName: "topicAllTabHost"

    property QtObject viewModel
    property string tagName
    property TopicOptionState optionState
    property QtObject topicPage
    property QtObject mainViewModel

    signal dismissRequested()

    readonly property TopicLandingMainViewModel summary: root.viewModel as TopicLandingMainViewModel
    // success (0) and loading more (1) show the view.
    readonly property bool shown: root.summary !== null && root.summary.viewState <= 1

    Component.onCompleted: {
        root.summary.tagName = root.tagName
        root.summary.retry()
    }

    Loader {
        anchors.fill: parent
        active: root.shown
        sourceComponent: TopicLandingAllView {
            viewModel: root.summary
            tagName: root.tagName
            selectedTag: root.tagName
            topicPage: root.topicPage as TopicLandingMainContentModel
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }
    LoadingAnimationView {
        objectName: "topicAllHostLoading"
        anchors.fill: parent
        visible: !root.shown
        loadingText: ""
    }
}
