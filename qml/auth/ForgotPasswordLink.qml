import QtQuick
import Velmora

// The way to the forgot-password page, at the trailing edge. Where the edition does not offer the
// page it has no label and cannot be reached, by the mouse or the keyboard.
Item {
    id: root

    property bool shown: true

    signal clicked()

    width: parent ? parent.width : implicitWidth
    implicitHeight: label.implicitHeight
    enabled: root.shown
    activeFocusOnTab: root.shown
    Accessible.role: Accessible.Link
    Accessible.name: label.text
    Accessible.focusable: root.shown
    Accessible.onPressAction: root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        anchors.right: parent.right
        text: root.shown ? qsTrId("forgotPassword") : ""
        font: TextStyle.contentSemiBold16
        color: Theme.neutrals700

        MouseArea {
            anchors.fill: parent
            enabled: root.shown
            onClicked: root.clicked()
        }
        FocusRing {
            shown: root.activeFocus
            cornerRadius: 2
        }
    }
}
