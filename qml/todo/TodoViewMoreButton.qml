import QtQuick
import Velmora

// Expands and collapses an overdue section: "view all" while it shows three cards, "show less"
// while it shows all. Tab reaches it; Enter and Space press it.
Item {
    id: root
    objectName: "todoViewMoreButton"

    property bool showView: false

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 40
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.toggle()

    function toggle() { root.showView = !root.showView }

    Keys.onReturnPressed: root.toggle()
    Keys.onEnterPressed: root.toggle()
    Keys.onSpacePressed: root.toggle()

    Row {
        id: row
        y: 10
        spacing: 2
        AssetImage {
            objectName: "picture"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: root.showView ? "hideActivity" : "expandButton"
            template: true
            tint: Theme.neutrals700
        }
        Text {
            id: label
            objectName: "text"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            //% "Show less"
            text: root.showView ? qsTrId("lessOverDuew")
                                //% "View all overdue"
                                : qsTrId("viewAllOverdue")
            font: TextStyle.captionRegular
            color: Theme.neutrals700
        }
    }
    // Round the picture and the text, outside the row: a ring placed in the row would be laid out as
    // one of its items and collapse it.
    FocusRing {
        anchors.fill: row
        shown: root.activeFocus
        cornerRadius: 4
    }
    TapHandler { onTapped: root.toggle() }
}
