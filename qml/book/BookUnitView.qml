import QtQuick
import QtQuick.Layouts
import Velmora

// One item of an expanded unit in the units sheet: a timeline mark (a circle, with a bar down to the
// next item except on the unit's last) and the item's name.
RowLayout {
    id: root

    property string itemName
    property int count: 0
    property int index: 0

    spacing: 10

    Item {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 20
        Layout.preferredHeight: root.index === root.count - 1 ? 20 : 40
        Rectangle {
            width: 20
            height: 20
            radius: 10
            color: Theme.neutrals100
        }
        Rectangle {
            objectName: "connector"
            visible: root.index !== root.count - 1
            x: 9
            y: 20
            width: 2
            height: 20
            color: Theme.neutrals100
        }
    }
    Text {
        objectName: "itemName"
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        text: root.itemName
        font: TextStyle.captionRegular
        color: Theme.neutralsBase1
        wrapMode: Text.Wrap
    }
}
