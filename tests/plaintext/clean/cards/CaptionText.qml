import QtQuick

// A type whose root is a Text: its uses inherit its format.
Text {
    textFormat: Text.PlainText
    font.pixelSize: 12
}
