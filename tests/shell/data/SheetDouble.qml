import QtQuick

// A sheet or panel of the host in its tests, registered with typed arguments: keeps what it was
// handed.
Rectangle {
    objectName: "sheetDouble"

    property var hostState: null
    property var todoFilterSearchVm: null
    property var journalId
    property var idForTodoCourse
    property var courseId
    property var imageUrl
    property var courseName

    signal dismissRequested()

    color: "teal"
}
