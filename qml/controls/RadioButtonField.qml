import QtQuick
import Velmora

// A single-choice row: a round check picture and a label (shown as given); a tap anywhere on the row
// reports the row's id through `selected`.
Item {
    id: root

    property string id_
    property string label
    property bool isSelected: false

    signal selected(string id)

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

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
}
