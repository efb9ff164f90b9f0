import QtQuick
import Velmora

// The title row of an option sheet, with 16 points of margin all round.
Item {
    id: root

    property string titleKey
    default property alias trailing: trailingBox.data

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(title.implicitHeight, trailingBox.childrenRect.height) + 32

    Text {
        id: title
        objectName: "title"
        textFormat: Text.PlainText
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 32 - trailingBox.width
        text: qsTrId(root.titleKey)
        font: TextStyle.heading4
        color: Theme.neutralsBase1
        elide: Text.ElideRight
    }
    Item {
        id: trailingBox
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
