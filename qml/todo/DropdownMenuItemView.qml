import QtQuick
import Velmora

// The one choice of the status drop-down: its title; a tap, Space or Enter takes it.
Item {
    id: root

    property string title

    signal chosen()

    implicitWidth: 300
    implicitHeight: itemText.implicitHeight + 12
    activeFocusOnTab: true
    Accessible.role: Accessible.MenuItem
    Accessible.name: root.title
    Accessible.focusable: true
    Accessible.onPressAction: root.chosen()
    Keys.onSpacePressed: root.chosen()
    Keys.onReturnPressed: root.chosen()
    Keys.onEnterPressed: root.chosen()

    Text {
        id: itemText
        objectName: "itemTitle"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 32
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: root.title
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.chosen()
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 4 }
}
