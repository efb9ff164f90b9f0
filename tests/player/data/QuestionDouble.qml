import QtQuick

// Stands in for the question screen the player pushes for a test attempt.
Rectangle {
    objectName: "questionDouble"

    property var questionSets: null
    property int secondaryId: 0
    property int timeRemaning: -1
    property bool navigate: false

    signal dismissRequested()

    color: "wheat"
}
