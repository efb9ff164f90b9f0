import QtQuick
import Velmora

// The global search screen's result strip over its selection: each tab its title over a bar, the
// selected one in the primary colour. Tab reaches it; Left and Right move the selection, Enter and a
// tap select.
FocusScope {
    id: root
    objectName: "globalSearchCategorySelector"

    required property GlobalSearchCategorySelector selector

    implicitWidth: strip.implicitWidth
    implicitHeight: strip.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    //% "Search result kinds"
    Accessible.name: qsTrId("globalSearchTabs")

    Keys.onLeftPressed: root.selector.move(-1)
    Keys.onRightPressed: root.selector.move(1)
    Keys.onReturnPressed: root.selector.select(root.selector.selectedIndex)
    Keys.onEnterPressed: root.selector.select(root.selector.selectedIndex)

    FeatureCategoryStrip {
        id: strip
        anchors.fill: parent
        categories: root.selector ? root.selector.categories : null
        member: CategoryStripLook.GlobalSearch
        onTapped: index => root.selector.select(index)
    }
    // Inside the strip: it spans the window, whose sides would cut a ring outside it.
    FocusRing { shown: root.activeFocus; gap: -2 }
}
