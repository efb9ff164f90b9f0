import QtQuick

// A registered pushed screen in the host's tests: keeps the id it was handed and asks to go.
Rectangle {
    objectName: "targetDouble"

    required property string learningPathId
    property var feedBackViewModel: null

    signal dismissRequested()

    color: "orange"
}
