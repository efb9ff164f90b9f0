import QtQuick

// A registered tab screen in the host's tests: keeps the host state it was handed.
Rectangle {
    objectName: "tabDouble"

    required property var hostState

    color: "teal"

    // A control of the screen, for the keys to land on.
    Item {
        objectName: "tabDoubleControl"
        width: 40
        height: 40
        activeFocusOnTab: true
    }
}
