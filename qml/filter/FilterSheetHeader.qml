import QtQuick
import Velmora

// The event and snippet sheets' header: "filterBy" and, while something is chosen, the count on its
// Reset button (a Tab stop; a tap, Space or Enter resets).
Item {
    id: root

    property int count: 0

    signal resetPressed()

    objectName: "header"
    implicitHeight: Math.max(heading.implicitHeight, resetButton.implicitHeight)

    Text {
        id: heading
        objectName: "filterTitle"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: resetButton.left
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: qsTrId("filterBy")
        font: TextStyle.heading4
        color: Theme.neutralsBase1
    }
    Item {
        id: resetButton
        objectName: "resetButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: resetRow.implicitWidth
        implicitHeight: 28
        width: implicitWidth
        height: implicitHeight
        visible: root.count !== 0
        activeFocusOnTab: visible
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("reset") + " " + root.count
        Accessible.onPressAction: root.resetPressed()
        Keys.onSpacePressed: root.resetPressed()
        Keys.onReturnPressed: root.resetPressed()
        Keys.onEnterPressed: root.resetPressed()
        Row {
            id: resetRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
            Rectangle {
                width: 20
                height: 20
                radius: 10
                color: Theme.neutrals700
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "count"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: root.count
                    font: TextStyle.captionRegular12
                    color: Theme.neutralsBase0
                }
            }
            Text {
                objectName: "resetTitle"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("reset")
                font: TextStyle.captionRegular
                color: Theme.neutrals700
            }
        }
        TapHandler { onTapped: root.resetPressed() }
        FocusRing { shown: resetButton.activeFocus; cornerRadius: 4 }
    }
}
