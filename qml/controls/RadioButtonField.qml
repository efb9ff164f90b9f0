import QtQuick
import Velmora

// A single-choice row: a round check picture and a label (shown as given); a tap anywhere on the row
// reports the row's id through `selected`, and so do Space, Enter and Return while it has the keys.
Item {
    id: root

    property string id_
    property string label
    property bool isSelected: false

    signal selected(string id)

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.label
    Accessible.checkable: true
    Accessible.checked: root.isSelected
    Accessible.focusable: true
    Accessible.onPressAction: root.selected(root.id_)
    Keys.onSpacePressed: root.selected(root.id_)
    Keys.onReturnPressed: root.selected(root.id_)
    Keys.onEnterPressed: root.selected(root.id_)

    Row {
        id: row
        spacing: 5

        AssetImage {
            objectName: "radio"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: root.isSelected ? "selectedRadio" : "unSelectedRadio"
            template: true
            tint: root.isSelected ? Theme.primary : Theme.neutrals500
        }
        Text {
            objectName: "label"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.selected(root.id_)
    }
    // Round the picture and the label, not the whole width of the row.
    FocusRing {
        anchors.fill: row
        shown: root.activeFocus
        cornerRadius: 4
    }
}
