import QtQuick
import Velmora

// A check row of the filter sheet (a priority level or an assigner): the check mark and the title.
// A tap, Space or Enter toggles it; it is a Tab stop with a focus ring, read out as a check box.
Item {
    id: root

    property bool isChecked: false
    property string title

    signal toggle()

    implicitWidth: 300
    implicitHeight: Math.max(24, titleText.implicitHeight) + 4
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.title
    Accessible.checkable: true
    Accessible.checked: root.isChecked
    Accessible.focusable: true
    Accessible.onToggleAction: root.toggle()
    Accessible.onPressAction: root.toggle()
    Keys.onSpacePressed: root.toggle()
    Keys.onReturnPressed: root.toggle()
    Keys.onEnterPressed: root.toggle()

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        AssetImage {
            objectName: "checkMark"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: root.isChecked ? "CheckMarked" : "UnCheck"
            template: true
            tint: root.isChecked ? Theme.primary : Theme.neutrals500
        }
        Text {
            id: titleText
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - 29
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: root.title
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.toggle()
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 4 }
}
