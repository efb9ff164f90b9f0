import QtQuick

// A registered tab screen in the host's tests: keeps the host state it was handed.
Rectangle {
    objectName: "tabDouble"

    required property var hostState

    color: "teal"
}
