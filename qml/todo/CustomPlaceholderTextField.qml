import QtQuick
import Velmora

// A one-line field of the to-do forms: a grey placeholder behind the empty field, and a border that
// turns "error" while the host marks the field invalid. It only edits `text`: no trimming, no limit.
// Enter asks the host to save (`accepted`).
Rectangle {
    id: root

    property string text: ""
    property string placeholder
    property color placeholderColor: Theme.neutrals500
    property bool titleValidation: false
    property bool editable: true
    property string accessibleName: root.placeholder
    readonly property alias input: field

    // The learner changed the text (never the host); a tap on the field; Enter.
    signal edited(string text)
    signal tapped()
    signal accepted()

    implicitWidth: 300
    implicitHeight: field.implicitHeight
    color: Theme.neutralsBase0
    radius: 4
    border.width: 1
    border.color: root.titleValidation ? Theme.named("error") : Theme.neutrals200

    Text {
        objectName: "placeholder"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text.length === 0 && field.preeditText.length === 0
        text: root.placeholder
        elide: Text.ElideRight
        font: TextStyle.contentRegular16
        color: root.placeholderColor
    }
    TextInput {
        id: field
        objectName: "field"
        anchors.left: parent.left
        anchors.right: parent.right
        padding: 10
        text: root.text
        readOnly: !root.editable
        activeFocusOnTab: true
        clip: true
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
        selectByMouse: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName
        // The host owns the text: it takes the edit and hands the text back through `text`.
        onTextEdited: root.edited(text)
        onActiveFocusChanged: if (activeFocus) root.tapped()
        Keys.onReturnPressed: root.accepted()
        Keys.onEnterPressed: root.accepted()
    }
    FocusRing {
        shown: field.activeFocus
        cornerRadius: root.radius
    }
}
