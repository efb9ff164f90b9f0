pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The Browse learning-path list, on the one list view: the loading, empty ("noLearningPathsFound") and
// failure pages, or one card per row; the next page (filtered or plain, as the list is) when the last
// card comes into view; the page's spinner, or the retry of a page that failed, below the last card;
// pull down past 50 points to refresh, the spinner above until the reload ends. The arrow keys move
// from card to card, Tab through each card's buttons.
Item {
    id: root
    objectName: "browseLearningPathPaginationView"

    required property BrowseLearningPathViewModel browseLearningPathVm
    required property LearningPathMainRules rules
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    readonly property alias list: paged.view

    signal openRequested(int kind, var arguments)

    PagedListView {
        id: paged
        anchors.fill: parent
        rowsObjectName: "learningPathRows"
        loadingObjectName: "learningPathsLoading"
        emptyObjectName: "learningPathsEmpty"
        failureObjectName: "learningPathsError"
        //% "No learning paths found"
        emptyText: qsTrId("noLearningPathsFound")
        list: root.browseLearningPathVm
        refreshing: root.rules.refreshing
        onRefreshRequested: root.rules.refresh()
        onRowShown: (index) => root.rules.rowShown(index)
        card: Component {
            LearningPathCardView {
                id: cardView
                required property int index
                required property var model
                objectName: "learningPathCard" + cardView.index
                learningPath: cardView.model.learningPath
                name: cardView.model.name
                imageUrl: cardView.model.imageUrl
                mainViewModel: root.mainViewModel
                hostState: root.hostState
                onOpenRequested: (kind, args) => root.openRequested(kind, args)
            }
        }
    }
}
