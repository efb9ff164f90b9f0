import QtQuick
import QtQuick.Layouts
import Velmora

// The to-do forms' mandatory row: a 22-point check box and its label. The box is the control (Tab,
// Space and Enter toggle it); the label beside it is text.
RowLayout {
    id: root

    property bool checked: false
    property string label

    signal toggled()

    spacing: 10

    Item {
        id: box
        objectName: "mandatoryBox"
        Layout.preferredWidth: 22
        Layout.preferredHeight: 22
        activeFocusOnTab: true
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: root.checked
        Accessible.name: root.label
        Accessible.onToggleAction: root.toggled()
        Accessible.onPressAction: root.toggled()
        Keys.onSpacePressed: root.toggled()
        Keys.onReturnPressed: root.toggled()
        Keys.onEnterPressed: root.toggled()
        AssetImage {
            anchors.fill: parent
            name: root.checked ? "checkmark_new" : "unChecked"
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            onClicked: root.toggled()
        }
        FocusRing { shown: box.activeFocus; cornerRadius: 4 }
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.label
        wrapMode: Text.Wrap
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
    }
}
