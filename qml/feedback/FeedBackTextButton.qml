import QtQuick
import QtQuick.Layouts
import Velmora

// A text button with an arrow beside it (Previous, Next): a Tab stop that Space, Enter and Return
// press, with its focus ring and its label as accessible name.
Item {
    id: root

    property string label
    property string icon
    property bool iconFirst: false
    property color tint: Theme.neutralsBase1

    signal action()

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.onPressAction: root.action()
    Keys.onSpacePressed: root.action()
    Keys.onReturnPressed: root.action()
    Keys.onEnterPressed: root.action()

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 4
        layoutDirection: root.iconFirst ? Qt.LeftToRight : Qt.RightToLeft
        AssetImage {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: root.icon
            template: true
            tint: root.tint
        }
        Text {
            objectName: "label"
            textFormat: Text.PlainText
            text: root.label
            font: TextStyle.contentRegular16
            color: root.tint
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.action()
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: 8
    }
}
