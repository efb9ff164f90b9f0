pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The snippets section of a topic page's "all" tab: every snippet of the summary as its card, each
// card taking a copy of the page's selected tag when it is made and no topic of its own.
AllLandingSectionView {
    id: root
    objectName: "allLandingSnippetBodyView"

    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    property string selectedTag
    // The page's tag, handed in by the tab; the section does not read it.
    property string mainTag

    member: "snippets"
    icon: "article"
    //% "Snippets"
    title: qsTrId("snippet")
    isFrom: "snippet"
    card: Component {
        TopicLandingSnippetCardView {
            id: snippetView
            required property int index
            required property var modelData
            objectName: "allSnippetCard" + index
            width: root.width
            snippet: modelData
            optionState: root.optionState
            mainViewModel: root.mainViewModel
            Component.onCompleted: snippetView.selectedTag = root.selectedTag
        }
    }
}
