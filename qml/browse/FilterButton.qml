import QtQuick
import Velmora

// A filter control: the filter icon, and over its upper-right corner a round badge with the number of
// filter values in force (none while `badgeText` is empty). Tab reaches it; Space, Enter and a tap
// press it.
Item {
    id: root
    objectName: "filterButton"

    // The badge's text; "" shows the plain icon.
    property string badgeText: ""

    signal pressed()

    implicitWidth: 32
    implicitHeight: 32
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.badgeText === ""
                     //% "Filter"
                     ? qsTrId("browseFilter")
                     //% "Filter, %1 applied"
                     : qsTrId("browseFilterApplied").arg(root.badgeText)
    Accessible.focusable: true
    Accessible.onPressAction: root.pressed()
    Keys.onSpacePressed: root.pressed()
    Keys.onReturnPressed: root.pressed()
    Keys.onEnterPressed: root.pressed()

    AssetImage {
        id: icon
        objectName: "filterIcon"
        anchors.centerIn: parent
        width: 24
        height: 24
        name: "commonFilter"
        template: true
        tint: Theme.neutralsBase1
    }
    // Centred on the icon's centre, then 8 points towards the trailing side and 12 up.
    Rectangle {
        objectName: "filterBadge"
        visible: root.badgeText !== ""
        readonly property real side: Math.max(count.implicitWidth, count.implicitHeight) + 10
        width: side
        height: side
        radius: side / 2
        x: icon.x + icon.width / 2 - width / 2 + 8
        y: icon.y + icon.height / 2 - height / 2 - 12
        color: Theme.neutrals700
        Text {
            id: count
            objectName: "filterBadgeText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: root.badgeText
            font: TextStyle.captionRegular12
            color: Theme.neutralsBase0
        }
    }
    // A tap puts the keys on the button as it opens its sheet, so they come back to it once the
    // sheet closes.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.forceActiveFocus(Qt.MouseFocusReason)
            root.pressed()
        }
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 6 }
}
