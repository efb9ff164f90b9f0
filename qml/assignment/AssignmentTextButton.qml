import QtQuick
import Velmora

// The view more / view less control of the assignment page: a text that takes Tab, Enter and Space,
// with a focus ring and its text as its accessible name.
Item {
    id: root

    property string text
    property font font: TextStyle.contentRegular16
    property color color: Theme.primary
    property real padding: 0

    signal activated()

    implicitWidth: label.implicitWidth + 2 * padding
    implicitHeight: label.implicitHeight + 2 * padding
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.activated()
    Keys.onReturnPressed: root.activated()
    Keys.onEnterPressed: root.activated()
    Keys.onSpacePressed: root.activated()

    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.text
        font: root.font
        color: root.color
    }
    TapHandler {
        onTapped: root.activated()
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: 4
    }
}
