pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The older snippets section of a topic page: every snippet of the summary as its card, in order, with
// no selected tag of the page's; the cards are made over the page's list of the summary's snippets.
TopicOlderSectionView {
    id: root
    objectName: "topicLandingSnippetView"

    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    readonly property TopicLandingSnippetViewModel list: root.topicPage !== null ? root.topicPage.summarySnippetVm
                                                                                 : null

    member: "snippets"
    cardModel: root.list !== null ? root.list.snippetData : root.rows
    card: Component {
        TopicLandingSnippetCardView {
            id: snippetView
            required property int index
            required property var model
            objectName: "olderSnippetCard" + index
            width: root.width
            snippet: root.list !== null ? snippetView.model.snippet : snippetView.model.modelData
            row: root.list !== null ? snippetView.index : -1
            liked: root.list !== null && snippetView.model.isLiked
            helpfulText: root.list !== null ? snippetView.model.helpfulText : ""
            snippetVm: root.list
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }
}
