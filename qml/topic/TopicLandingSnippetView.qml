pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The older snippets section of a topic page: every snippet of the summary as its card, in order, with
// no selected tag of the page's.
TopicOlderSectionView {
    id: root
    objectName: "topicLandingSnippetView"

    property TopicOptionState optionState: null
    property QtObject mainViewModel: null

    member: "snippets"
    card: Component {
        TopicLandingSnippetCardView {
            required property int index
            required property var modelData
            objectName: "olderSnippetCard" + index
            width: root.width
            snippet: modelData
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }
}
