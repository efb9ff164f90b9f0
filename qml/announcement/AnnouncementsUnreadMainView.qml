import QtQuick
import Velmora

// The Unread page of the announcements screen: the announcements the learner has not opened.
AnnouncementListPage {
    id: root
    list: root.announcementViewModel.unreadList
    emptyText: qsTrId("noNewannouncements")
    unread: true
    namePrefix: "unread"
}
