import QtQuick
import Velmora

// A fixed row of tabs over the cases its selection offers, sharing the strip's width, the selected one
// in "textSelected" over its bar. Tab reaches it; Left and Right move the selection, Enter and a tap
// select.
FocusScope {
    id: root
    objectName: "myCourseCategorySelector"

    required property MyCourseCategorySelector selector
    //% "Course tabs"
    property string accessibleName: qsTrId("myCourseTabs")

    implicitWidth: strip.implicitWidth
    implicitHeight: strip.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: root.accessibleName

    Keys.onLeftPressed: root.selector.move(-1)
    Keys.onRightPressed: root.selector.move(1)
    Keys.onReturnPressed: root.selector.select(root.selector.selectedIndex)
    Keys.onEnterPressed: root.selector.select(root.selector.selectedIndex)

    FeatureCategoryStrip {
        id: strip
        anchors.fill: parent
        categories: root.selector ? root.selector.categories : null
        member: CategoryStripLook.MyCourse
        onTapped: index => root.selector.select(index)
    }
    FocusRing { shown: root.activeFocus }
}
