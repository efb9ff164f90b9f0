import QtQuick
import Velmora

// One outlined button of an identity provider: its logo at the leading edge, its text centred. A Tab
// stop that Space, Enter and Return press, as any desktop button.
Rectangle {
    id: root

    property string icon
    property string title

    signal clicked()

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(20, label.implicitHeight) + 24
    radius: 10
    color: "transparent"
    border.width: 1
    border.color: Theme.neutrals100
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    AssetImage {
        objectName: "icon"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        name: root.icon
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: label
        objectName: "title"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 100)
        elide: Text.ElideRight
        text: qsTrId(root.title)
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: root.radius
    }
}
