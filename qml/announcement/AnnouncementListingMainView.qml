import QtQuick
import Velmora

// The All page of the announcements screen: every announcement of the learner.
AnnouncementListPage {
    id: root
    list: root.announcementViewModel.allList
    emptyText: qsTrId("noannouncements")
    namePrefix: "all"
}
