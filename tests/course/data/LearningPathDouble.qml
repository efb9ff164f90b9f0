import QtQuick

// Stands in for the learning-path screen: keeps the arguments it was opened with.
Rectangle {
    objectName: "learningPathDouble"

    property var learningPathPreviewDetailVm
    property bool backBoolHome: true
    property bool fromTodo: false
    property var learningPathId
    property string copyLinkHost: "unset"

    signal dismissRequested()

    color: "honeydew"
}
