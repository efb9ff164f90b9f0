import QtQuick

// Stands in for a Browse filter sheet: keeps what its opener handed it.
Rectangle {
    objectName: "filterSheetDouble"

    property QtObject listViewModel: null
    property bool isFromLearningPath: false
    property bool isFromBooks: false
    property bool isFromILT: false

    signal dismissRequested()

    color: "white"
}
