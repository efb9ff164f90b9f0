import QtQuick
import Velmora

// The snippet tab: the snippet search's state (loading, the cards, its failure with a retry of the
// page, "no snippets found") and the first page each time the tab comes on screen, unless the submit
// that showed it has just asked for that page.
Item {
    id: root
    objectName: "globalSearchSnippetMainView"

    required property GlobalSearchSnippetsViewModel globalSearchSnippetVM
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService

    // Off where the state is set by hand (the tour, render tests): nothing is sent.
    property bool loadsOnAppearing: true

    Component.onCompleted: if (visible) root.appear()
    onVisibleChanged: if (visible) root.appear()
    function appear() {
        if (root.loadsOnAppearing)
            root.globalSearchSnippetVM.pageAppeared()
    }

    GlobalSearchSnippetScrollView {
        anchors.fill: parent
        globalSearchSnippetsViewModel: root.globalSearchSnippetVM
        optionState: root.optionState
        mainViewModel: root.mainViewModel
        youTubePlayer: root.youTubePlayer
        vimeoPlayerAdapter: root.vimeoPlayerAdapter
    }
}
