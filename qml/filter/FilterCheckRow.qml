import QtQuick
import Velmora

// One check row of the event and snippet sheets and of the posted-by picker: the box, ticked in the
// primary colour, and the label. A Tab stop whose accessible name says the label and whether it is
// chosen; a tap, Space or Enter toggles it.
Item {
    id: row

    property string label
    property bool checked: false
    property string accessibleName: label

    signal toggled()

    objectName: "checkRow"
    implicitWidth: content.implicitWidth
    implicitHeight: 25
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: row.accessibleName
    Accessible.checkable: true
    Accessible.checked: row.checked
    Accessible.onToggleAction: row.toggled()
    Accessible.onPressAction: row.toggled()
    Keys.onSpacePressed: row.toggled()
    Keys.onReturnPressed: row.toggled()
    Keys.onEnterPressed: row.toggled()

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        AssetImage {
            objectName: "box"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: row.checked ? "CheckMarked" : "UnCheck"
            // The ticked box keeps its own two colours: as a template its check would vanish.
            template: !row.checked
            tint: row.checked ? Theme.primary : Theme.neutrals500
        }
        Text {
            objectName: "label"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
        }
    }
    TapHandler { onTapped: row.toggled() }
    FocusRing { shown: row.activeFocus; cornerRadius: 4 }
}
