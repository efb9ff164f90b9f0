pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The instructor-led list, on the one list view: the loading, empty ("noCoursesFound", whatever the
// list's own message) and failure pages, or one card per row; the next page when the last card
// comes into view; the page's spinner, or the retry of a page that failed, below the last card; pull
// down past 50 points to refresh.
Item {
    id: root
    objectName: "iltCourseScrollView"

    required property InstructorLedCourseViewModel viewModel
    required property ILTCourseViewRules rules
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    readonly property alias list: paged.view
    readonly property bool pageLoading: root.viewModel ? root.viewModel.isLoading : false

    signal openRequested(int kind, var arguments, ILTBrowseCardModel cardModel)

    PagedListView {
        id: paged
        anchors.fill: parent
        rowsObjectName: "iltCourseRows"
        loadingObjectName: "iltLoading"
        emptyObjectName: "iltEmpty"
        failureObjectName: "iltError"
        emptyText: qsTrId("noCoursesFound")
        list: root.viewModel
        refreshing: root.rules.refreshing
        onRefreshRequested: root.rules.refresh()
        onRowShown: (index) => root.rules.rowShown(index)
        card: Component {
            ILTBrowseCardView {
                id: cardView
                required property int index
                required property var model
                objectName: "iltBrowseCard" + cardView.index
                iltCourse: cardView.model.iltCourse
                hostState: root.hostState
                mainViewModel: root.mainViewModel
                onOpenRequested: (kind, args) => root.openRequested(kind, args, cardView.card)
            }
        }
    }
}
