import QtQuick
import QtQuick.Layouts
import Velmora

// The priority button of the to-do and assign forms: a flag and the priority's name in its colour
// (PriorityFlagRules says which). A tap, Enter or Space opens or closes the list under it.
Rectangle {
    id: root
    objectName: "priorityFlagView"

    required property PriorityFlagRules rules

    implicitWidth: row.implicitWidth + 20
    implicitHeight: Math.max(40, row.implicitHeight + 20)
    radius: 4
    color: Theme.neutralsBase0
    border.width: 1
    border.color: Theme.neutrals200
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("priority") + ", " + root.rules.labelText
    Accessible.onPressAction: root.rules.tapButton()
    Keys.onReturnPressed: root.rules.tapButton()
    Keys.onEnterPressed: root.rules.tapButton()
    Keys.onSpacePressed: root.rules.tapButton()

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 5
        AssetImage {
            name: "flag"
            template: true
            tint: Theme.named(root.rules.labelColor)
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
        Text {
            objectName: "priorityText"
            textFormat: Text.PlainText
            text: root.rules.labelText
            font: TextStyle.contentRegular16
            color: Theme.named(root.rules.labelColor)
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.rules.tapButton()
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: root.radius
    }
}
