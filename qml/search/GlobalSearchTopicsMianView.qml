import QtQuick
import Velmora

// The topics tab: the topic search's state (loading, the chips, its failure with a retry, no topics),
// and the first page of topics each time the tab comes on screen, unless the submit that showed it
// has just asked for that page.
Item {
    id: root
    objectName: "globalSearchTopicsMianView"

    property GlobalSearchTopicsViewModel topicsViewModel: null
    property real maxWidth: 370
    // Given by the screen as an empty constant; this tab neither reads nor writes it.
    property string type: ""
    // "loading", "list", "empty" or "error".
    readonly property string page: root.topicsViewModel !== null ? root.topicsViewModel.listPage : "loading"

    Component.onCompleted: if (visible) root.appear()
    onVisibleChanged: if (visible) root.appear()
    function appear() {
        if (root.topicsViewModel !== null)
            root.topicsViewModel.pageAppeared()
    }

    LoadingAnimationView {
        objectName: "globalSearchTopicsLoading"
        anchors.fill: parent
        visible: root.page === "loading"
    }
    Loader {
        objectName: "globalSearchTopicsChips"
        anchors.fill: parent
        anchors.topMargin: 16
        active: root.page === "list"
        sourceComponent: GlobalSearchTopicView {
        }
        // Qt 6.4's Loader refuses a bound component: the chips take the tab's values here.
        onLoaded: {
            const chips = item as GlobalSearchTopicView
            chips.topicData = root.topicsViewModel
            chips.maxWidth = root.maxWidth
            // Back from a topic page, as the tab comes on screen again: the first page again.
            chips.returned.connect(root.appear)
        }
    }
    ErrorView {
        objectName: "globalSearchTopicsFailure"
        anchors.fill: parent
        anchors.bottomMargin: 26
        visible: root.page === "error"
        error: root.topicsViewModel !== null ? root.topicsViewModel.viewStateMessage : ""
        onAction: root.topicsViewModel.getTopicsResult()
    }
    EmptyDataErrorView {
        objectName: "globalSearchTopicsEmpty"
        anchors.fill: parent
        visible: root.page === "empty"
        //% "No topics found"
        heading: qsTrId("noTopics")
    }
}
