import QtQuick
import Velmora

// The status picker of the filter sheet: the closed row shows the status title and an arrow; open, it
// offers the other status only. Its rules (the title on each showing, the choice) are
// CustomDropDownMenuRules.
Rectangle {
    id: root
    objectName: "customDropDownMenu"

    property alias hostState: rules.hostState
    property alias filterSearchViewModel: rules.filterSearchViewModel
    property alias sheet: rules.sheet
    readonly property CustomDropDownMenuRules rules: rules

    implicitWidth: 358
    implicitHeight: column.implicitHeight + 16
    color: Theme.base0
    radius: 5
    clip: true

    // Open as it comes (a tour step).
    property bool startsOpen: false

    CustomDropDownMenuRules { id: rules }
    Component.onCompleted: {
        rules.shown()
        if (root.startsOpen)
            rules.isSelecting = true
    }

    Column {
        id: column
        y: 8
        width: root.width

        Item {
            id: closedRow
            objectName: "closedRow"
            width: root.width
            height: Math.max(24, titleText.implicitHeight) + 8
            activeFocusOnTab: true
            Accessible.role: Accessible.ComboBox
            Accessible.name: rules.selectionTitle
            Accessible.focusable: true
            Accessible.onPressAction: rules.toggle()
            Keys.onSpacePressed: rules.toggle()
            Keys.onReturnPressed: rules.toggle()
            Keys.onEnterPressed: rules.toggle()
            Keys.onEscapePressed: event => {
                // Escape closes an open menu; a closed one leaves it to the sheet.
                event.accepted = rules.isSelecting
                rules.isSelecting = false
            }
            Text {
                id: titleText
                objectName: "selectionTitle"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 72
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: rules.selectionTitle
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
            }
            AssetImage {
                objectName: "arrow"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                name: rules.isSelecting ? "hideArrow" : "showArrow"
                template: true
                tint: Theme.neutralsBase1
            }
            MouseArea {
                anchors.fill: parent
                onClicked: rules.toggle()
            }
            FocusRing { shown: closedRow.activeFocus; cornerRadius: 5 }
        }
        Item {
            width: root.width
            height: rules.isSelecting ? 9 : 0
            visible: rules.isSelecting
            Rectangle {
                x: 16
                y: 4
                width: parent.width - 32
                height: 1
                color: Theme.neutrals100
            }
        }
        DropdownMenuItemView {
            objectName: "offeredItem"
            width: root.width
            visible: rules.isSelecting
            title: rules.offeredTitle
            onChosen: {
                rules.choose()
                closedRow.forceActiveFocus()
            }
        }
    }
}
