import QtQuick
import Velmora

// The topic page's learning-paths tab (registry kind `topicLandingLearningPathMain`): the learning-path
// list while it has rows, else the tab's loading, error or empty page with its filter row
// (TopicTabView). Each time it appears it loads with the stored learning-path filter (and removes the
// other kinds' saved selections); the main view model's reload signal loads it again.
TopicTabView {
    id: root
    objectName: "topicLandingLearningPathMainView"

    required property TopicLandingLearningPathViewModel viewModel
    required property TopicOptionState optionState
    property TopicLandingMainContentModel topicPage: null
    property bool isLearningPathPresent: false

    signal dismissRequested()

    kind: "learningPath"
    list: root.viewModel
    sheetAtStart: root.isLearningPathPresent
    listScreen: "TopicLandingLearningPathScrollView.qml"
    listProperties: ({
        learningPathVm: root.viewModel,
        tagName: root.tagName,
        topicPage: root.topicPage,
        optionState: root.optionState,
        mainViewModel: root.mainViewModel
    })
}
