import QtQuick
import Velmora

// One row of an option sheet: a 24-point picture and its text; the whole row is the hit area. It is a
// Tab stop with a focus ring that Space, Enter and Return choose, as a tap does.
Item {
    id: root

    property string rowId
    property string image
    property string labelKey
    // The option sheets draw their pictures in one colour; the share targets keep their own.
    property bool template: true

    signal tapped(string rowId)

    width: parent ? parent.width : implicitWidth
    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.height + 20

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.focusable: true
    Accessible.onPressAction: root.tapped(root.rowId)
    Keys.onSpacePressed: root.tapped(root.rowId)
    Keys.onReturnPressed: root.tapped(root.rowId)
    Keys.onEnterPressed: root.tapped(root.rowId)

    Row {
        id: content
        x: 16
        spacing: 10
        height: Math.max(24, label.implicitHeight)

        AssetImage {
            objectName: "image"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: root.image
            template: root.template
            tint: Theme.neutralsBase1
            fillMode: root.template ? Image.Stretch : Image.PreserveAspectFit
        }
        Text {
            id: label
            objectName: "label"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId(root.labelKey)
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped(root.rowId)
    }
    FocusRing {
        shown: root.activeFocus
        gap: -2
        cornerRadius: 4
    }
}
