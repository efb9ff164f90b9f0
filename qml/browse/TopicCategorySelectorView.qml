import QtQuick
import Velmora

// The topic page's tab strip over the page's tab model: each tab its title, the selected one
// underlined, on the strip's background. Tab reaches it; Left and Right move the selection, a tap
// selects.
FocusScope {
    id: root
    objectName: "topicCategorySelector"

    required property TopicCategorySelector selector

    implicitWidth: strip.implicitWidth
    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    //% "Topic tabs"
    Accessible.name: qsTrId("topicTabs")

    Keys.onLeftPressed: root.selector.move(-1)
    Keys.onRightPressed: root.selector.move(1)

    CommonCategorySelector {
        id: strip
        anchors.fill: parent
        categories: root.selector.categories
        bgColor: root.selector.bgColor
    }
    FocusRing { shown: root.activeFocus }
}
