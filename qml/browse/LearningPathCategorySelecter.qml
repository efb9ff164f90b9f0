import QtQuick
import Velmora

// The enrolled path page's tab strip over the page's own tab model: each tab its title, the selected
// one underlined. Tab reaches it; Left and Right move the selection, a tap selects. The announcements'
// unread count is never shown on these tabs.
FocusScope {
    id: root
    objectName: "learningPathCategorySelecter"

    required property LearningPathCategorySelecterModel selecter
    property color bgColor: Theme.viewBackground
    property bool isAnnouncementView: false
    property int unreadCount: 0

    implicitWidth: strip.implicitWidth
    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    //% "Learning path tabs"
    Accessible.name: qsTrId("learningPathTabs")

    Keys.onLeftPressed: root.selecter.move(-1)
    Keys.onRightPressed: root.selecter.move(1)

    CommonCategorySelector {
        id: strip
        anchors.fill: parent
        categories: root.selecter.categories
        bgColor: root.bgColor
    }
    FocusRing { shown: root.activeFocus }
}
