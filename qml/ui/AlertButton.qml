import QtQuick
import Velmora

// One answer of an alert: its text in the alert's semibold, a Tab stop with a focus ring that Space,
// Enter and Return press, a tap target a little larger than the text, and a button to assistive tools.
Text {
    id: root
    textFormat: Text.PlainText

    signal action()

    font: TextStyle.contentSemiBold16
    color: Theme.primary
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.focusable: true
    Accessible.onPressAction: root.action()
    Keys.onSpacePressed: root.action()
    Keys.onReturnPressed: root.action()
    Keys.onEnterPressed: root.action()

    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        onClicked: root.action()
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: 4
        gap: 6
    }
}
