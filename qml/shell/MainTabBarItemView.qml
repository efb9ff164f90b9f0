import QtQuick
import Velmora

// The face of one bottom tab: its picture over its title, in the selected colour when selected.
// The title is looked up by the tab's key, so it follows a change of language.
Item {
    id: root

    property bool isSelected: false
    // The tab's raw value, which is also its title's key.
    property string item
    property string image
    // The language the title is shown in, as the bar hands it down.
    property string language

    readonly property color foreground: root.isSelected ? Theme.primary : Theme.neutrals500

    implicitWidth: Math.max(icon.width, label.implicitWidth)
    implicitHeight: column.implicitHeight + 10

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 3

        AssetImage {
            id: icon
            objectName: "tabImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 25
            height: 25
            name: root.image
            template: true
            tint: root.foreground
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: label
            objectName: "tabTitle"
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId(root.item)
            font: TextStyle.captionRegular
            color: root.foreground
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
