import QtQuick
import Velmora

// The frame of a submission card: its contents in a column, a rounded border laid over them, inset
// from the page's edges. The cards put their parts into it.
Item {
    id: root

    default property alias content: column.data
    property real borderWidth: 1
    property real bottomPadding: 0
    property real topInset: 0

    implicitWidth: 358
    implicitHeight: column.implicitHeight + bottomPadding + topInset

    Item {
        id: body
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: root.topInset
        clip: true

        Column {
            id: column
            width: parent.width
        }
    }
    Rectangle {
        anchors.fill: body
        radius: 8
        color: "transparent"
        border.width: root.borderWidth
        border.color: Theme.neutrals100
    }
}
