import QtQuick

// A placeholder no screen shows.
Text {
    text: "Hello, World!"
}
