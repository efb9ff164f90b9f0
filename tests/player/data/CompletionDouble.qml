import QtQuick

// Stands in for the course completion page.
Rectangle {
    objectName: "completionDouble"

    property var vm: null

    signal dismissRequested()

    color: "honeydew"
}
