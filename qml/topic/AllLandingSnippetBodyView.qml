pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The snippets section of a topic page's "all" tab: every snippet of the summary as its card, each
// card taking a copy of the page's selected tag when it is made and no topic of its own. The cards are
// made over the page's list of the summary's snippets, which styles their text and takes their helpful
// marks.
AllLandingSectionView {
    id: root
    objectName: "allLandingSnippetBodyView"

    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    property string selectedTag
    // The page's tag, handed in by the tab; the section does not read it.
    property string mainTag
    readonly property TopicLandingSnippetViewModel list: root.topicPage !== null ? root.topicPage.summarySnippetVm
                                                                                 : null

    member: "snippets"
    icon: "article"
    //% "Snippets"
    title: qsTrId("snippet")
    isFrom: "snippet"
    cardModel: root.list !== null ? root.list.snippetData : root.rows
    card: Component {
        TopicLandingSnippetCardView {
            id: snippetView
            required property int index
            required property var model
            objectName: "allSnippetCard" + index
            width: root.width
            snippet: root.list !== null ? snippetView.model.snippet : snippetView.model.modelData
            row: root.list !== null ? snippetView.index : -1
            liked: root.list !== null && snippetView.model.isLiked
            helpfulText: root.list !== null ? snippetView.model.helpfulText : ""
            snippetVm: root.list
            optionState: root.optionState
            mainViewModel: root.mainViewModel
            Component.onCompleted: snippetView.selectedTag = root.selectedTag
        }
    }
}
