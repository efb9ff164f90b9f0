import QtQuick
import QtQuick.Controls
import Velmora

// The note of a free-text question: empty at first, "feedbackNotes" only its placeholder. Each edit is
// kept as typed, or removed when it holds nothing but white space; the border turns red with the
// required-question warning.
Item {
    id: root

    required property FeedBackPageRules rules
    readonly property alias editor: editor

    implicitHeight: 338

    // The field shows the stored note of the question it is given, then the learner's typing.
    Component.onCompleted: editor.text = rules.noteText

    Rectangle {
        objectName: "notesFrame"
        anchors.fill: parent
        radius: 8
        color: Theme.neutralsBase0
        border.width: 1
        border.color: root.rules.validation ? Theme.error : Theme.neutrals200
    }
    TextArea {
        id: editor
        objectName: "notesEditor"
        anchors.fill: parent
        leftPadding: 8
        rightPadding: 8
        topPadding: 6
        wrapMode: TextEdit.Wrap
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
        background: null
        activeFocusOnTab: true
        // Only a hint: never stored, and gone while the learner types in the field.
        placeholderText: activeFocus ? "" : qsTrId("feedbackNotes")
        placeholderTextColor: Theme.neutrals500
        Accessible.name: qsTrId("feedbackNotes")
        onTextChanged: root.rules.setNote(text)
        // Tab moves on to the buttons rather than typing a tab into the note.
        Keys.onTabPressed: event => { event.accepted = false; nextItemInFocusChain(true).forceActiveFocus() }
        Keys.onEscapePressed: event => { event.accepted = false; root.rules.hideKeyboard() }
    }
    FocusRing {
        shown: editor.activeFocus
        cornerRadius: 8
    }
}
