pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The strip of the enrolled path page and of the announcements screen, over the page's own tab model:
// each tab its title over a bar, the selected one in the primary colour; on the announcements screen
// the unread tab carries the unseen count in a round badge after its title. The row scrolls sideways
// when the titles do not fit. Tab reaches it; Left and Right move the selection, Enter and a tap select.
FocusScope {
    id: root
    objectName: "learningPathCategorySelecter"

    required property LearningPathCategorySelecterModel selecter
    // Kept for the placing screens; the strip paints no background of its own.
    property color bgColor: Theme.viewBackground

    implicitWidth: row.implicitWidth
    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: root.selecter.isAnnouncementView
                     //% "Announcement tabs"
                     ? qsTrId("announcementTabs")
                     //% "Learning path tabs"
                     : qsTrId("learningPathTabs")

    Keys.onLeftPressed: root.selecter.move(-1)
    Keys.onRightPressed: root.selecter.move(1)

    Flickable {
        anchors.fill: parent
        contentWidth: row.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            height: root.height

            Repeater {
                model: root.selecter.categories

                Item {
                    id: tab
                    required property int index
                    required property string title
                    readonly property bool current: root.selecter.categories.currentIndex === index
                    readonly property var mark: root.selecter.tabMarks[tab.index] ?? ({})
                    readonly property bool badgeShown: (tab.mark.badge ?? "") !== ""
                    readonly property real titlePadding: tab.mark.titlePadding ?? 10

                    objectName: "tab" + index
                    width: line.width + 32
                    height: row.height
                    Accessible.role: Accessible.PageTab
                    Accessible.name: tab.badgeShown ? tab.title + ", " + badge.text : tab.title
                    Accessible.selected: tab.current

                    Row {
                        id: line
                        x: 16
                        y: 6
                        spacing: 8
                        Text {
                            id: label
                            objectName: "title"
                            textFormat: Text.PlainText
                            leftPadding: tab.titlePadding + (tab.mark.leadingPadding ?? 0)
                            rightPadding: tab.titlePadding
                            text: tab.title
                            font: TextStyle.contentSemiBold16
                            color: tab.current ? Theme.primary : Theme.neutrals700
                        }
                        Rectangle {
                            objectName: "unreadBadge"
                            visible: tab.badgeShown
                            readonly property real side: Math.max(badge.implicitWidth, badge.implicitHeight) + 12
                            width: side
                            height: side
                            radius: side / 2
                            anchors.verticalCenter: label.verticalCenter
                            color: Theme.primary
                            Text {
                                id: badge
                                objectName: "unreadCount"
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: tab.mark.badge ?? ""
                                font: TextStyle.captionRegular
                                color: Theme.neutralsBase0
                            }
                        }
                    }
                    // As wide as the item, its top corners rounded.
                    Rectangle {
                        objectName: "bar"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 5
                        radius: 2.5
                        color: tab.current ? Theme.primary : Theme.base0
                    }
                    TapHandler {
                        onTapped: root.selecter.categories.tap(tab.index)
                    }
                }
            }
        }
    }
    FocusRing { shown: root.activeFocus }
}
