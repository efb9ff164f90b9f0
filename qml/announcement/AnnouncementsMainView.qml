pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The announcements screen (registry kind `announcementsMain`): its top bar, the All and Unread tabs
// (the Unread tab carrying the unseen count of this screen's own All list), and the two list pages side
// by side, the selected one on screen, sliding by a page width when the tab changes. It opens on All
// when its opener's count was 0, else on Unread (a bare open counts with the shared count). A card
// opens the announcement over the lists; coming back (and every showing) reloads both lists from page
// 1. Back closes the screen; opened from the deleted-announcement page, it rebuilds the root. Escape is
// back.
FocusScope {
    id: root
    objectName: "announcementsMain"

    property var result
    property bool isFromerrorView: false
    // The screen's own lists; tests and the tour hand one in.
    property AnnouncementViewModel announcementViewModel: ownModel
    // Whether showing the screen loads the lists (the tour's fixed lists do not).
    property bool loadsOnAppearing: true
    readonly property alias tabs: tabs
    readonly property alias stack: stack
    readonly property int selectedTab: tabs.selectedIndex
    // The pages slide only once the screen stands: it opens on its tab without a slide.
    property bool slides: false

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844

    AnnouncementViewModel {
        id: ownModel
    }

    LearningPathCategorySelecterModel {
        id: tabs
        isAnnouncementView: true
        unreadCount: root.announcementViewModel.unreadCount
        Component.onCompleted: tabs.select(AnnouncementScreens.openingTab(root.result))
    }

    function appear() {
        if (!root.loadsOnAppearing)
            return
        if (root.isFromerrorView)
            root.announcementViewModel.getAnnouncementList()
        root.announcementViewModel.fetchData()
        root.announcementViewModel.fetchUnreadData()
    }
    function goBack() {
        if (root.isFromerrorView && AnnouncementScreens.rebuildRoot())
            return
        root.dismissRequested()
    }
    function openDetails(announcementId) {
        stack.push(detailsScreen, { arguments: AnnouncementScreens.details(announcementId) })
    }
    function closeDetails() {
        stack.pop()
        root.appear()
        listsPage.forceActiveFocus()
    }

    Component.onCompleted: root.appear()
    Timer {
        interval: 0
        running: true
        onTriggered: root.slides = true
    }
    Keys.onEscapePressed: root.goBack()

    Component {
        id: detailsScreen
        ScreenLoader {
            objectName: "announcementDetailsScreen"
            kind: ScreenKinds.ScreenKind.announcementsDatailsMain
            focus: true
            onDismissRequested: root.closeDetails()
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        focus: true
        initialItem: listsPage
    }

    Rectangle {
        id: listsPage
        objectName: "announcementLists"
        color: Theme.backgroundNew
        focus: true

        Column {
            id: header
            z: 1
            width: parent.width

            Rectangle {
                width: header.width
                height: bar.height + strip.height
                color: Theme.base0

                LearningPathNavigationBar {
                    id: bar
                    objectName: "announcementsBar"
                    width: parent.width
                    title: qsTrId("announcements")
                    showLeftButton: true
                    showRightButton: false
                    onLeftButton: root.goBack()
                }
                LearningPathCategorySelecter {
                    id: strip
                    objectName: "announcementTabs"
                    anchors.top: bar.bottom
                    width: parent.width
                    selecter: tabs
                }
            }
            // The header's shadow over the pages.
            Rectangle {
                width: header.width
                height: 5
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.shadow }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
        }

        Item {
            id: pages
            anchors.top: header.bottom
            anchors.topMargin: -5
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true

            AnnouncementListingMainView {
                objectName: "allPage"
                width: pages.width
                height: pages.height
                x: AnnouncementScreens.offsetMultiplier(0, tabs.selectedIndex) * pages.width
                visible: x === 0 || slide.running
                announcementViewModel: root.announcementViewModel
                onOpenRequested: (announcementId) => root.openDetails(announcementId)
                Behavior on x { enabled: root.slides; NumberAnimation { id: slide; duration: 250; easing.type: Easing.InOutQuad } }
            }
            AnnouncementsUnreadMainView {
                objectName: "unreadPage"
                width: pages.width
                height: pages.height
                x: AnnouncementScreens.offsetMultiplier(1, tabs.selectedIndex) * pages.width
                visible: x === 0 || slideUnread.running
                announcementViewModel: root.announcementViewModel
                onOpenRequested: (announcementId) => root.openDetails(announcementId)
                Behavior on x { enabled: root.slides; NumberAnimation { id: slideUnread; duration: 250; easing.type: Easing.InOutQuad } }
            }
        }
    }
}
