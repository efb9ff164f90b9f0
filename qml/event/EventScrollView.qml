pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The Browse events list, on the one list view: the loading, empty ("noEventFound") and failure pages,
// or one card per row; the next page (filtered or plain,
// as the list is) when the last card comes into view; the page's spinner, or the retry of a page that
// failed, below the last card; pull down past 50 points to refresh, the spinner above until the reload
// ends.
Item {
    id: root
    objectName: "eventScrollView"

    required property EventViewmodel eventVM
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    property bool refreshing: false
    readonly property alias list: paged.view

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

    PagedListView {
        id: paged
        anchors.fill: parent
        rowsObjectName: "eventRows"
        loadingObjectName: "eventsLoading"
        emptyObjectName: "eventsEmpty"
        failureObjectName: "eventsError"
        emptyText: qsTrId("noEventFound")
        list: root.eventVM
        refreshing: root.refreshing
        onRefreshRequested: root.refresh()
        onRowShown: (index) => EventScreens.cardAppeared(root.eventVM, index)
        card: Component {
            EventCardView {
                id: cardView
                required property int index
                required property var model
                objectName: "eventCard" + cardView.index
                event: cardView.model.event
                eventId: cardView.model.eventId
                name: cardView.model.name
                imageThumbUrl: cardView.model.imageThumbUrl
                isRegistered: cardView.model.isRegistered
                eventDate: cardView.model.eventDate
                eventStartTime: cardView.model.eventStartTime
                eventEndTime: cardView.model.eventEndTime
                mainViewModel: root.mainViewModel
                hostState: root.hostState
                onOpenRequested: (kind, args) => root.openRequested(kind, args)
            }
        }
    }
}
