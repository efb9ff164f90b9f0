import QtQuick
import QtQuick.Controls
import Velmora

// The scrolling part of the course list: one card per row, built as rows come near the screen; the
// next page when the last card comes into view; a small spinner below the cards while a page loads;
// pull down past 50 points to refresh.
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

    signal openRequested(int kind, var arguments, CourseItemViewModel cardModel)

    ListView {
        id: list
        objectName: "courseRows"
        anchors.fill: parent
        topMargin: 16
        spacing: 10
        clip: true
        // Cards are made as they come into view, not ahead.
        cacheBuffer: 0
        model: root.viewModel.courses
        boundsBehavior: Flickable.DragOverBounds
        keyNavigationEnabled: true
        activeFocusOnTab: true
        ScrollIndicator.vertical: ScrollIndicator {}

        property bool pulled: false
        onContentYChanged: if (dragging && contentY < originY - topMargin - 50) pulled = true
        onDraggingChanged: {
            if (!dragging && pulled) {
                pulled = false
                root.rules.refresh()
            }
        }

        header: Item {
            width: list.width
            height: root.rules.refreshing ? 50 : 0
            SystemLoadingAnimationView {
                objectName: "refreshSpinner"
                anchors.centerIn: parent
                radius: 14
                visible: root.rules.refreshing
                running: visible
            }
        }

        delegate: CourseItemView {
            id: row
            required property int index
            required property var model
            objectName: "courseItem" + index
            width: list.width
            course: model.course
            mainTabBarItem: root.mainTabBarItem
            mainViewModel: root.mainViewModel
            hostState: root.hostState
            onOpenRequested: (kind, args) => root.openRequested(kind, args, row.card)

            // Shown when it meets the list's viewport, not when it is merely made.
            readonly property bool inView: y + height > list.contentY && y < list.contentY + list.height
            onInViewChanged: if (inView) root.rules.rowShown(index)
            Component.onCompleted: if (inView) root.rules.rowShown(index)
        }

        footer: Item {
            width: list.width
            height: root.viewModel.isLoading || root.pageFailed ? 72 : 16
            SystemLoadingAnimationView {
                objectName: "pageSpinner"
                anchors.centerIn: parent
                radius: 32
                count: 5
                color: Theme.accent
                visible: root.viewModel.isLoading && !root.pageFailed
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
}
