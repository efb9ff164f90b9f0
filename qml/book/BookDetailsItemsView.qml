import QtQuick

// A placeholder no screen shows.
Text {
    textFormat: Text.PlainText
    text: "Hello, World!"
}
