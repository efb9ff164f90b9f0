pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The Browse events list: one card per row, made as rows come near the screen; the next page (filtered
// or plain, as the list is) when the last card comes into view; the small spinner below the last card
// while a page loads; pull down past 50 points to refresh, the spinner above until the reload ends.
Item {
    id: root
    objectName: "eventScrollView"

    required property EventViewmodel eventVM
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    property bool refreshing: false
    readonly property alias list: list

    signal openRequested(int kind, var arguments)

    function refresh() {
        if (root.refreshing)
            return
        root.refreshing = true
        EventScreens.refresh(root.eventVM)
    }
    Connections {
        target: EventScreens
        function onRefreshEnded(events) { if (events === root.eventVM) root.refreshing = false }
    }

    ListView {
        id: list
        objectName: "eventRows"
        anchors.fill: parent
        topMargin: root.refreshing ? 66 : 16
        bottomMargin: 16
        spacing: 10
        clip: true
        cacheBuffer: 0
        model: root.eventVM ? root.eventVM.eventData : null
        boundsBehavior: Flickable.DragOverBounds
        // The arrow keys move between the rows; Tab goes through the rows' own controls.
        keyNavigationEnabled: true
        ScrollIndicator.vertical: ScrollIndicator {}

        property bool pulled: false
        onContentYChanged: if (dragging && contentY < originY - topMargin - 50) pulled = true
        onDraggingChanged: {
            if (!dragging && pulled) {
                pulled = false
                root.refresh()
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

            EventCardView {
                objectName: "eventCard" + row.index
                width: row.width
                event: row.model.event
                eventId: row.model.eventId
                name: row.model.name
                imageThumbUrl: row.model.imageThumbUrl
                isRegistered: row.model.isRegistered
                eventDate: row.model.eventDate
                eventStartTime: row.model.eventStartTime
                eventEndTime: row.model.eventEndTime
                mainViewModel: root.mainViewModel
                hostState: root.hostState
                onOpenRequested: (kind, args) => root.openRequested(kind, args)
            }

            Repeater {
                model: row.isLast && root.eventVM && root.eventVM.isLoading && !root.refreshing ? 1 : 0
                delegate: Item {
                    width: row.width
                    height: 72
                    SystemLoadingAnimationView {
                        objectName: "pageSpinner"
                        anchors.centerIn: parent
                        radius: 32
                        count: 5
                        color: Theme.accent
                        running: true
                    }
                }
            }

            // Shown when it meets the list's viewport, not when it is merely made.
            readonly property bool inView: row.y + row.height > list.contentY && row.y < list.contentY + list.height
            onInViewChanged: if (row.inView) EventScreens.cardAppeared(root.eventVM, row.index)
            Component.onCompleted: if (row.inView) EventScreens.cardAppeared(root.eventVM, row.index)
        }
    }

    SystemLoadingAnimationView {
        objectName: "refreshSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        radius: 14
        visible: root.refreshing
        running: visible
    }
}
