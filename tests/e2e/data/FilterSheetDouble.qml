import QtQuick

// Stands in for a Browse filter sheet: keeps what its opener handed it, with two controls for the keys.
Rectangle {
    objectName: "filterSheetDouble"

    property QtObject listViewModel: null
    property bool isFromLearningPath: false
    property bool isFromBooks: false
    property bool isFromILT: false

    signal dismissRequested()

    width: 390
    height: 400
    color: "white"

    Column {
        Rectangle {
            objectName: "firstControl"
            width: 100
            height: 40
            activeFocusOnTab: true
        }
        Rectangle {
            objectName: "lastControl"
            width: 100
            height: 40
            activeFocusOnTab: true
        }
    }
}
