pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The snippet tab's list: one card per hit on the shared list view (the next page as the last card
// comes near, pull to refresh, the spinner while a page loads), each card with its hit, its helpful
// roles and the list's helpful buttons; a refused mark is told at the bottom.
Item {
    id: root
    objectName: "globalSearchSnippetScrollView"

    required property GlobalSearchSnippetsViewModel globalSearchSnippetsViewModel
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService
    // A pull's reload is on its way.
    property bool refreshing: false
    readonly property alias list: paged

    Connections {
        target: root.globalSearchSnippetsViewModel
        function onIsLoadingChanged() {
            if (!root.globalSearchSnippetsViewModel.isLoading)
                root.refreshing = false
        }
    }

    PagedListView {
        id: paged
        anchors.fill: parent
        rowsObjectName: "globalSearchSnippetRows"
        loadingObjectName: "globalSearchSnippetLoading"
        emptyObjectName: "globalSearchSnippetEmpty"
        failureObjectName: "globalSearchSnippetFailure"
        // Not "noSnippetssFount": its text speaks of snippet to-dos.
        emptyText: qsTrId("noSnippetFound")
        list: root.globalSearchSnippetsViewModel
        refreshing: root.refreshing
        onRefreshRequested: {
            root.refreshing = true
            root.globalSearchSnippetsViewModel.fetchDatas()
        }
        card: Component {
            GlobalSearchSnippetView {
                id: snippetCard
                required property int index
                required property var model
                objectName: "globalSearchSnippetCard" + snippetCard.index
                globalSnippet: snippetCard.model.snippet
                row: snippetCard.index
                liked: snippetCard.model.liked
                helpfulText: snippetCard.model.helpfulText
                marks: root.globalSearchSnippetsViewModel.helpfulMarks
                searchText: root.globalSearchSnippetsViewModel.searchText
                optionState: root.optionState
                mainViewModel: root.mainViewModel
                youTubePlayer: root.youTubePlayer
                vimeoPlayerAdapter: root.vimeoPlayerAdapter
            }
        }
    }

    HelpfulFailedToast {
        source: root.globalSearchSnippetsViewModel.helpfulMarks
    }
}
