pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The course list, on the one list view: the loading, empty (the rules' empty text) and failure pages,
// or one course card per row; the next page when the last card comes into view; the page's spinner or
// retry below the last card; pull down past 50 points to refresh.
Item {
    id: root
    objectName: "coursesScrollView"

    required property CoursesViewModel viewModel
    required property CoursesViewRules rules
    property int mainTabBarItem: 2
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    readonly property alias list: paged.view
    readonly property bool pageLoading: root.viewModel ? root.viewModel.isLoading : false

    signal openRequested(int kind, var arguments, CourseItemViewModel cardModel)

    PagedListView {
        id: paged
        anchors.fill: parent
        rowsObjectName: "courseRows"
        loadingObjectName: "coursesLoading"
        emptyObjectName: "coursesEmpty"
        failureObjectName: "coursesError"
        emptyText: root.rules.emptyText
        list: root.viewModel
        refreshing: root.rules.refreshing
        onRefreshRequested: root.rules.refresh()
        onRowShown: (index) => root.rules.rowShown(index)
        card: Component {
            CourseItemView {
                id: cardView
                required property int index
                required property var model
                objectName: "courseItem" + cardView.index
                course: cardView.model.course
                mainTabBarItem: root.mainTabBarItem
                mainViewModel: root.mainViewModel
                hostState: root.hostState
                onOpenRequested: (kind, args) => root.openRequested(kind, args, cardView.card)
            }
        }
    }
}
