pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// One of the announcement screen's list pages, on the one list view: the loading page, the cards, the
// empty page (`emptyText`) or the failure page with its retry; the next page when the last card comes
// into view; the page's spinner below the last card; pull down to refresh.
Item {
    id: root

    required property AnnouncementViewModel announcementViewModel
    required property PagedListBase list
    required property string emptyText
    property bool unread: false
    property string namePrefix: "all"
    readonly property alias view: paged.view

    signal openRequested(int announcementId)

    PagedListView {
        id: paged
        anchors.fill: parent
        rowsObjectName: root.namePrefix + "Rows"
        loadingObjectName: root.namePrefix + "Loading"
        emptyObjectName: root.namePrefix + "EmptyList"
        failureObjectName: root.namePrefix + "Error"
        list: root.list
        emptyText: root.emptyText
        refreshing: root.announcementViewModel.refreshing
        onRefreshRequested: root.unread ? root.announcementViewModel.refreshUnread() : root.announcementViewModel.refreshAll()
        onRowShown: (index) => root.announcementViewModel.rowShown(root.unread, index)
        card: Component {
            AnnouncementsListCard {
                id: cardView
                required property int index
                required property var model
                objectName: root.namePrefix + "Card" + cardView.index
                announcementId: cardView.model.announcementId
                name: cardView.model.name
                plainDescription: cardView.model.plainDescription
                announcementDate: cardView.model.announcementDate
                createdUserImageUrl: cardView.model.createdUserImageUrl
                viewed: cardView.model.viewed
                onOpenRequested: root.openRequested(cardView.announcementId)
            }
        }
    }

    EmptyAnnouncementsView {
        objectName: root.namePrefix + "Empty"
        anchors.fill: parent
        visible: paged.page === "empty"
        text: root.emptyText
    }
}
