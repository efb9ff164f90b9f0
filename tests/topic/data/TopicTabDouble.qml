import QtQuick

// A topic tab in the topic tests: takes what a tab takes; the summary tab asks for its summary when
// it comes, as the real one does.
Rectangle {
    objectName: "topicTabDouble"

    property QtObject viewModel
    property string tagName
    property QtObject optionState
    property QtObject topicPage
    property QtObject mainViewModel
    property bool isSnippetPresent
    property bool isEventPresent
    property bool isCoursePresent
    property bool isLearningPathPresent
    property bool isBookPresent
    // Set by the test for the summary tab.
    property bool loadsSummary: viewModel !== null && viewModel.hasOwnProperty("subscriedOrNot")

    signal dismissRequested()

    color: "olive"
    Component.onCompleted: {
        if (loadsSummary) {
            viewModel.tagName = tagName
            viewModel.retry()
        }
    }
}
