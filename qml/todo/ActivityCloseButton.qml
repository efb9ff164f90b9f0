import QtQuick
import QtQuick.Layouts
import Velmora

// The add menu's close button: "close" and the round cross. Tap, Enter or Space closes the menu.
Item {
    id: root

    signal action()

    implicitWidth: row.implicitWidth
    implicitHeight: 50
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("close")
    Accessible.onPressAction: root.action()
    Keys.onReturnPressed: root.action()
    Keys.onEnterPressed: root.action()
    Keys.onSpacePressed: root.action()

    RowLayout {
        id: row
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20
        Text {
            textFormat: Text.PlainText
            text: qsTrId("close")
            font: TextStyle.contentSemiBold16
            color: Theme.neutralsBase1
        }
        Rectangle {
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            radius: 20
            color: Theme.primary
            AssetImage {
                anchors.centerIn: parent
                width: 17.5
                height: 17.5
                name: "closeActivity"
                template: true
                tint: Theme.neutralsBase0
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.action()
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 20 }
}
