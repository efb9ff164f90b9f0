import QtQuick
import Velmora

// The topic page's snippets tab (registry kind `topicLandingSnippetMain`): the snippet list while it has
// rows, else the tab's loading, error or empty page (TopicTabView). It keeps its own saved posters as
// it appears, so every page of the list is filtered alike and the badge shows the filter.
TopicTabView {
    id: root
    objectName: "topicLandingSnippetMainView"

    required property TopicLandingSnippetViewModel viewModel
    required property TopicOptionState optionState
    property TopicLandingMainContentModel topicPage: null
    property bool isSnippetPresent: false

    signal dismissRequested()

    kind: "snippet"
    list: root.viewModel
    sheetAtStart: root.isSnippetPresent
    listScreen: "TopicLandingSnippetScrollView.qml"
    listProperties: ({
        snippetVm: root.viewModel,
        tagName: root.tagName,
        topicPage: root.topicPage,
        optionState: root.optionState,
        mainViewModel: root.mainViewModel,
        selectedTag: root.topicPage !== null ? root.topicPage.selectedTag : ""
    })
}
