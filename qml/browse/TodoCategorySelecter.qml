import QtQuick
import Velmora

// The to-do screen's kind strip: the kinds its model offers, the selected one underlined. Tab reaches
// it; Left and Right move the selection, a tap selects.
FocusScope {
    id: root
    objectName: "todoCategorySelecter"

    required property TodoCategorySelecterModel selecter

    implicitWidth: strip.implicitWidth
    implicitHeight: strip.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    //% "To-do kinds"
    Accessible.name: qsTrId("todoKinds")

    Keys.onLeftPressed: root.selecter.move(-1)
    Keys.onRightPressed: root.selecter.move(1)

    CommonCategorySelector {
        id: strip
        anchors.fill: parent
        categories: root.selecter.categories
        bgColor: Theme.base0
        onSelected: function(index) { root.selecter.select(index) }
    }
    FocusRing { shown: root.activeFocus }
}
