import QtQuick
import Velmora

// The snippet tab of the global search: the tab's page over its list (GlobalSearchSnippetScrollView):
// the first page each time the tab comes on screen, unless the submit that showed it has just asked
// for that page; a refused helpful mark is told at the bottom.
GlobalSearchResultPage {
    id: root
    objectName: "globalSearchSnippetMainView"
    namePrefix: "globalSearchSnippet"
    // Not "noSnippetssFount": its text speaks of snippet to-dos.
    emptyText: qsTrId("noSnippetFound")
    list: root.globalSearchSnippetVM

    required property GlobalSearchSnippetsViewModel globalSearchSnippetVM
    // Stand-ins for the players' web pages (tests and the tour).
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService

    GlobalSearchSnippetScrollView {
        anchors.fill: parent
        page: root
        globalSearchSnippetsViewModel: root.globalSearchSnippetVM
        youTubePlayer: root.youTubePlayer
        vimeoPlayerAdapter: root.vimeoPlayerAdapter
    }

    HelpfulFailedToast {
        source: root.globalSearchSnippetVM.helpfulMarks
    }
}
