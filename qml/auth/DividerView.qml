import QtQuick
import Velmora

// "or" between two one-point lines that share the free width.
Item {
    id: root

    width: parent ? parent.width : implicitWidth
    implicitHeight: label.implicitHeight

    Rectangle {
        objectName: "leadingLine"
        anchors.left: parent.left
        anchors.right: label.left
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: Theme.neutrals100
    }
    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        leftPadding: 20
        rightPadding: 20
        text: qsTrId("or")
        font: FontBook.system(16, false)
        color: Theme.neutralsBase1
    }
    Rectangle {
        objectName: "trailingLine"
        anchors.left: label.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: Theme.neutrals100
    }
}
