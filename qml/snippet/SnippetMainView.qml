import QtQuick
import Velmora

// The Browse tab's snippets category. Each time it comes into view it takes the stored applied filter,
// loads page 1 and removes the other lists' saved choices; tapping the Browse entry again reloads the
// unfiltered list. Its scroll view shows the loading, empty ("noSnippetFound") and failure pages as the
// list's state has it.
Item {
    id: root
    objectName: "snippetMain"

    required property SnippetViewModel snippetVm
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    readonly property alias scroll: scroll

    function appear() { SnippetScreens.mainAppeared(root.snippetVm) }

    Component.onCompleted: if (visible) root.appear()
    onVisibleChanged: if (visible) root.appear()

    Connections {
        target: root.mainViewModel
        function onRefreshPageAsAgainClicked() { if (root.visible) SnippetScreens.mainReTapped(root.snippetVm) }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    SnippetScrollView {
        id: scroll
        anchors.fill: parent
        snippetVm: root.snippetVm
        mainViewModel: root.mainViewModel
        hostState: root.hostState
    }

    // A helpful mark the server refused: the card is back as it was, and the learner is told.
    HelpfulFailedToast {
        source: root.snippetVm
    }
}
