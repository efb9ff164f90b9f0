pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The Browse snippets list, on the one list view: the loading, empty ("noSnippetFound") and failure
// pages, or one card per row; the next page (filtered or plain, as the list is) when the last card
// comes into view; the page's spinner, or the retry of a page that failed, below the last card; pull
// down past 50 points to refresh, the spinner above until the reload ends.
Item {
    id: root
    objectName: "snippetScrollView"

    required property SnippetViewModel snippetVm
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    property bool refreshing: false
    readonly property alias list: paged.view
    readonly property alias paged: paged

    function refresh() {
        if (root.refreshing)
            return
        root.refreshing = true
        SnippetScreens.refresh(root.snippetVm)
    }
    Connections {
        target: SnippetScreens
        function onRefreshEnded(snippets) { if (snippets === root.snippetVm) root.refreshing = false }
    }

    PagedListView {
        id: paged
        anchors.fill: parent
        rowsObjectName: "snippetRows"
        loadingObjectName: "snippetsLoading"
        emptyObjectName: "snippetsEmpty"
        failureObjectName: "snippetsError"
        emptyText: qsTrId("noSnippetFound")
        list: root.snippetVm
        refreshing: root.refreshing
        onRefreshRequested: root.refresh()
        onRowShown: (index) => SnippetScreens.cardAppeared(root.snippetVm, index)
        card: Component {
            SnippetView {
                id: cardView
                required property int index
                required property var model
                objectName: "snippetCard" + cardView.index
                snippet: cardView.model.snippet
                row: cardView.index
                liked: cardView.model.liked
                helpfulText: cardView.model.helpfulText
                snippetVm: root.snippetVm
                mainViewModel: root.mainViewModel
                hostState: root.hostState
            }
        }
    }
}
