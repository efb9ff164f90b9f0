import QtQuick
import Velmora

// The topic page's snippets tab list: the one topic list view over the snippets view model.
TopicLandingListView {
    id: root
    objectName: "topicLandingSnippetScrollView"

    required property TopicLandingSnippetViewModel snippetVm

    member: "snippets"
    list: root.snippetVm
    snippetVm: root.snippetVm
    filterCount: root.snippetVm.noOfTopicSnippetFilters
}
