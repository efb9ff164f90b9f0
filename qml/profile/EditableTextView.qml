import QtQuick
import Velmora

// The summary editor: its title over a growing text field, which copies the stored summary into
// `tempText` when it is first shown and keeps at most 300 characters of what is typed there. The
// placeholder "Enter here..." is drawn, never part of `tempText`.
Column {
    id: root
    objectName: "editableTextView"

    property string title
    // The stored summary (a text, or undefined for none); only read.
    property var description
    // The working copy the host saves.
    property string tempText
    // The field's height until it has measured itself.
    property real fieldHeight: 44
    readonly property Item textView: field.textView

    spacing: 5

    Text {
        objectName: "title"
        textFormat: Text.PlainText
        width: root.width
        text: root.title
        font: TextStyle.contentSemiBold16
        color: Theme.neutrals700
        wrapMode: Text.Wrap
    }

    Rectangle {
        objectName: "fieldFrame"
        width: root.width
        height: Math.max(root.fieldHeight, field.measuredHeight) + 2
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: Theme.neutrals200
        ResizableTextField {
            id: field
            objectName: "summaryField"
            anchors.fill: parent
            anchors.margins: 1
            text: root.description
            onTempTextChanged: root.tempText = tempText
            accessibleName: root.title
        }
        FocusRing {
            shown: field.textView.activeFocus
            cornerRadius: 4
        }
    }
}
