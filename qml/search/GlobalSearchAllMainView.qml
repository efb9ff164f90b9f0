import QtQuick
import Velmora

// The all tab: the all-kinds search's state (loading, the page, its failure with a retry, the empty
// page, nothing for a status-code state) and a new search each time the tab comes on screen, unless
// the submit that showed it has just started that very search.
Item {
    id: root
    objectName: "globalSearchAllMainView"

    required property GlobalSearchViewModel globalSearchViewModel
    // Received from the screen; this page does not read it.
    property GlobalSearchTopicsViewModel globalSearchTopicsViewModel: null
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    property real maxWidth: 370
    property YTPlayerBridge youTubePlayer: null
    property int vimeoPlayerAdapter: VimeoPageBridge.VideoService
    // What the screens a hit opens need: the app-wide learning-path view model and what they are lent.
    property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm: null
    property var lent: ({})
    readonly property GlobalSearchAllPageModel page: pageModel

    GlobalSearchAllPageModel {
        id: pageModel
        globalSearchViewModel: root.globalSearchViewModel
    }

    // Off where the state is set by hand (the tour, render tests): nothing is sent.
    property bool loadsOnAppearing: true

    Component.onCompleted: if (visible) root.appear()
    onVisibleChanged: if (visible) root.appear()
    function appear() {
        if (root.loadsOnAppearing)
            pageModel.appeared()
    }

    LoadingAnimationView {
        objectName: "globalSearchAllLoading"
        anchors.fill: parent
        visible: pageModel.page === "loading"
        loadingText: ""
    }
    GlobalSearchAllView {
        id: allView
        anchors.fill: parent
        visible: pageModel.page === "page" || pageModel.page === "empty"
        page: pageModel
        optionState: root.optionState
        mainViewModel: root.mainViewModel
        maxWidth: root.maxWidth
        youTubePlayer: root.youTubePlayer
        vimeoPlayerAdapter: root.vimeoPlayerAdapter
        // The topic search's text is the search text: the cards read their bold words there.
        textSource: root.globalSearchTopicsViewModel
        learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
        lent: root.lent
    }
    ErrorView {
        objectName: "globalSearchAllFailure"
        anchors.fill: parent
        anchors.bottomMargin: 26
        visible: pageModel.page === "error"
        error: pageModel.errorText
        onAction: pageModel.retry()
    }
}
