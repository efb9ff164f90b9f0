import QtQuick
import Velmora

// The topic page's books tab (registry kind `topicLandingBookMain`): the books list while it has rows,
// else the tab's loading, error or empty page (TopicTabView), whose filter opens the course sheet for
// the topic's books.
TopicTabView {
    id: root
    objectName: "topicLandingBookMainView"

    required property TopicLandingBooksViewModel viewModel
    required property TopicOptionState optionState
    property TopicLandingMainContentModel topicPage: null
    property bool isBookPresent: false

    signal dismissRequested()

    kind: "book"
    list: root.viewModel
    sheetAtStart: root.isBookPresent
    listScreen: "TopicLandingBooksScrollView.qml"
    listProperties: ({
        topicLandingBookVm: root.viewModel,
        tagName: root.tagName,
        topicPage: root.topicPage,
        optionState: root.optionState,
        mainViewModel: root.mainViewModel
    })
}
