pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The instructor-led list: one card per row, made as rows come into view; the next page when the last
// card comes into view; the spinner below the last card while a page loads; pull down past 50 points
// to refresh. Qt 6.4's ListView does not make the footer of a bound file, so the spinner belongs to the
// last row.
Item {
    id: root
    objectName: "iltCourseScrollView"

    required property InstructorLedCourseViewModel viewModel
    required property ILTCourseViewRules rules
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    readonly property alias list: list
    readonly property bool pageLoading: root.viewModel ? root.viewModel.isLoading : false

    signal openRequested(int kind, var arguments, ILTBrowseCardModel cardModel)

    ListView {
        id: list
        objectName: "iltCourseRows"
        anchors.fill: parent
        topMargin: root.rules.refreshing ? 66 : 16
        bottomMargin: 16
        spacing: 10
        clip: true
        cacheBuffer: 0
        model: root.viewModel ? root.viewModel.iltCourses : null
        boundsBehavior: Flickable.DragOverBounds
        // The arrow keys move between the rows; Tab goes through the rows' own controls.
        keyNavigationEnabled: true
        ScrollIndicator.vertical: ScrollIndicator {}

        property bool pulled: false
        onContentYChanged: if (dragging && contentY < originY - topMargin - 50) pulled = true
        onDraggingChanged: {
            if (!dragging && pulled) {
                pulled = false
                root.rules.refresh()
            }
        }

        delegate: Column {
            id: row
            required property int index
            required property var model
            readonly property bool isLast: row.index === list.count - 1
            width: list.width

            ListRowKeys {
                list: list
                index: row.index
            }

            ILTBrowseCardView {
                id: cardView
                objectName: "iltBrowseCard" + row.index
                width: row.width
                iltCourse: row.model.iltCourse
                hostState: root.hostState
                mainViewModel: root.mainViewModel
                onOpenRequested: (kind, args) => root.openRequested(kind, args, cardView.card)
            }

            Item {
                visible: row.isLast && root.pageLoading
                width: row.width
                height: visible ? 72 : 0
                SystemLoadingAnimationView {
                    objectName: "pageSpinner"
                    anchors.centerIn: parent
                    radius: 32
                    count: 5
                    color: Theme.accent
                    visible: parent.visible
                    running: visible
                }
            }

            // Shown when it meets the list's viewport, not when it is merely made.
            readonly property bool inView: row.y + row.height > list.contentY && row.y < list.contentY + list.height
            onInViewChanged: if (row.inView) root.rules.rowShown(row.index)
            Component.onCompleted: if (row.inView) root.rules.rowShown(row.index)
        }
    }

    SystemLoadingAnimationView {
        objectName: "refreshSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        radius: 14
        visible: root.rules.refreshing
        running: visible
    }
}
