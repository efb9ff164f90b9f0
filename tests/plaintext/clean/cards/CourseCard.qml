import QtQuick
import QtQuick.Controls

// A card that shows a server's names as plain text, and one listed line of markup.
Column {
    id: card

    property string name

    Text {
        objectName: "courseName"
        textFormat: Text.PlainText
        text: card.name
    }
    Label { textFormat: Label.PlainText; text: card.name }
    CaptionText {
        text: card.name
    }
    Text {
        id: listedLine
        textFormat: Text.StyledText
        text: "<b>1</b>"
    }
    Repeater {
        model: 2
        delegate: Text {
            required property int index
            textFormat: Text.PlainText
            text: index
        }
    }
}
