import QtQuick
import Velmora

// A one-line text field whose placeholder is drawn in the caller's colour while the text is empty.
// Return and the keypad's Enter commit; Escape clears the text. The text is bound both ways through
// `text`; the placeholder is the field's accessible name.
Item {
    id: root

    property alias text: input.text
    property string placeholder
    property color placeholderColor: Theme.neutrals500
    property font font: TextStyle.contentRegular16
    readonly property bool editing: input.activeFocus

    signal commit()
    // Escape emptied the text.
    signal cleared()

    implicitWidth: 200
    implicitHeight: Math.max(input.implicitHeight, placeholderText.implicitHeight)
    activeFocusOnTab: true
    onActiveFocusChanged: if (activeFocus) input.forceActiveFocus()

    Text {
        id: placeholderText
        objectName: "placeholder"
        textFormat: Text.PlainText
        x: 1
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 1
        text: root.placeholder
        color: root.placeholderColor
        font: root.font
        elide: Text.ElideRight
        visible: input.text.length === 0
    }
    TextInput {
        id: input
        objectName: "input"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        font: root.font
        color: Theme.neutralsBase1
        selectByMouse: true
        clip: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.placeholder
        Keys.onReturnPressed: root.commit()
        Keys.onEnterPressed: root.commit()
        Keys.onEscapePressed: event => {
            if (input.text.length > 0) {
                input.text = ""
                event.accepted = true
                root.cleared()
            } else {
                event.accepted = false
            }
        }
    }
    FocusRing { shown: input.activeFocus; cornerRadius: 4 }
}
