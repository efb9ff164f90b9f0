import QtQuick
import QtQuick.Controls

// A card that shows a server's names as the check must refuse them.
Column {
    id: card

    property string name
    property string category

    // No format: Qt would take a name holding markup for rich text.
    Text {
        objectName: "courseName"
        text: card.name
    }
    // A Label is a Text.
    Label { text: card.category }
    // Rich, and not listed.
    Text {
        objectName: "courseBlurb"
        textFormat: Text.RichText
        text: "<b>" + card.name + "</b>"
    }
    // A use of a type whose root is a Text, made rich.
    CaptionText {
        objectName: "caption"
        textFormat: Text.StyledText
    }
    // Listed, and drawing markup the app composes.
    Text {
        objectName: "listedLine"
        textFormat: Text.StyledText
        text: "<b>1</b>"
    }
    // "Text {" in a string or a comment is no object: Text { text: name }
    property string sample: "Text { text: name }"
}
