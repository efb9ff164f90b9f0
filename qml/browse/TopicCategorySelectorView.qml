import QtQuick
import Velmora

// The topic page's tab strip over the page's tab model: each tab its title over a bar, the selected one
// in the primary colour. Tab reaches it; Left and Right move the selection, a tap selects.
FocusScope {
    id: root
    objectName: "topicCategorySelector"

    required property TopicCategorySelector selector

    implicitWidth: strip.implicitWidth
    implicitHeight: Math.max(44, strip.implicitHeight)
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    //% "Topic tabs"
    Accessible.name: qsTrId("topicTabs")

    Keys.onLeftPressed: root.selector.move(-1)
    Keys.onRightPressed: root.selector.move(1)

    FeatureCategoryStrip {
        id: strip
        anchors.fill: parent
        categories: root.selector ? root.selector.categories : null
        member: CategoryStripLook.Topic
        onTapped: index => root.selector.categories.tap(index)
    }
    FocusRing { shown: root.activeFocus }
}
