pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The scrolling part of the course list: one card per row, built as rows come near the screen; the
// next page when the last card comes into view; a small spinner below the last card while a page
// loads, or the retry of a page that failed; pull down past 50 points to refresh.
// Bound, so that each card reads only what it is handed. Qt 6.4's ListView does not make the header
// and footer of a bound file ("Component is not ready"), so the refresh spinner sits above the list
// and the page's spinner and retry belong to the last row.
Item {
    id: root
    objectName: "coursesScrollView"

    required property CoursesViewModel viewModel
    required property CoursesViewRules rules
    property int mainTabBarItem: 2
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    property bool pageFailed: false
    readonly property alias list: list
    readonly property bool pageLoading: root.viewModel ? root.viewModel.isLoading : false

    signal openRequested(int kind, var arguments, CourseItemViewModel cardModel)

    ListView {
        id: list
        objectName: "courseRows"
        anchors.fill: parent
        // Room for the refresh spinner while a refresh is on its way.
        topMargin: root.rules.refreshing ? 66 : 16
        bottomMargin: 16
        spacing: 10
        clip: true
        // Cards are made as they come into view, not ahead.
        cacheBuffer: 0
        model: root.viewModel ? root.viewModel.courses : null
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

            CourseItemView {
                id: cardView
                objectName: "courseItem" + row.index
                width: row.width
                course: row.model.course
                mainTabBarItem: root.mainTabBarItem
                mainViewModel: root.mainViewModel
                hostState: root.hostState
                onOpenRequested: (kind, args) => root.openRequested(kind, args, cardView.card)
            }

            // Below the last card: the next page's spinner, or the retry of a page that failed.
            Repeater {
                model: row.isLast && (root.pageLoading || root.pageFailed) ? 1 : 0
                delegate: Item {
                    width: row.width
                    height: 72
                    SystemLoadingAnimationView {
                        objectName: "pageSpinner"
                        anchors.centerIn: parent
                        radius: 32
                        count: 5
                        color: Theme.accent
                        visible: root.pageLoading && !root.pageFailed
                        running: visible
                    }
                    RetryButton {
                        objectName: "pageRetry"
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 32, 240)
                        visible: root.pageFailed
                        title: qsTrId("refresh")
                        onAction: root.rules.retryPage()
                    }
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
