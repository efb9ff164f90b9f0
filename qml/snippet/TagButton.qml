import QtQuick
import QtQuick.Layouts
import Velmora

// One row of the audience suggestions: the group's or team's name at the left, the only part that
// takes a tap; Enter or Space on it does the same.
Item {
    id: root

    property string title
    property bool highlighted: false

    signal action()

    implicitHeight: label.implicitHeight + 6
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Keys.onReturnPressed: root.action()
    Keys.onEnterPressed: root.action()
    Keys.onSpacePressed: root.action()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Theme.neutrals100
        visible: root.highlighted
    }
    Text {
        id: label
        objectName: "tagButtonTitle"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width)
        wrapMode: Text.Wrap
        text: root.title
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
        MouseArea {
            anchors.fill: parent
            onClicked: root.action()
        }
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 4 }
}
