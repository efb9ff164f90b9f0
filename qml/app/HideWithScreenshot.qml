import QtQuick

// Wraps content that the server asks to keep out of screen captures. With `protect` false the
// content is shown as it is; the capture guard decides what protection means on this platform.
Item {
    id: root

    property bool protect: false
    // A missing value counts as true: the learner is told when a capture is detected.
    property bool isAlertNeeded: true
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }
}
