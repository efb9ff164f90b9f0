import QtQuick

// A type whose root is a Text: it states no format.
Text {
    font.pixelSize: 12
}
