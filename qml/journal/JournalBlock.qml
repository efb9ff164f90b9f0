import QtQuick
import QtQuick.Shapes
import Velmora

// One block of the journal's timeline: on the left a dot over a dashed line down the block, on the
// right the entry's day over its card. An entry of a performance review has no block (no height).
Item {
    id: root
    objectName: "journalBlock"

    required property int index
    required property var model
    property HostState hostState: null
    property JournalViewmodel journalViewmodel: null
    readonly property bool hidden: root.model ? root.model.hidden : true
    readonly property alias card: card

    visible: !root.hidden
    height: root.hidden ? 0 : column.height + 24

    Item {
        id: marker
        x: 16
        width: 15
        height: root.height
        visible: !root.hidden
        Rectangle {
            objectName: "timelineDot"
            width: 15
            height: 15
            radius: 7.5
            color: Theme.primary
        }
        Shape {
            objectName: "timelineLine"
            x: 7
            y: 16
            width: 1
            height: Math.max(0, marker.height - 16)
            ShapePath {
                strokeColor: Theme.neutrals500
                strokeWidth: 1
                strokeStyle: ShapePath.DashLine
                dashPattern: [5, 5]
                startX: 0.5
                startY: 0
                PathLine { x: 0.5; y: Math.max(0, marker.height - 16) }
            }
        }
    }

    Column {
        id: column
        x: 41
        width: root.width - x - 16
        spacing: 10
        visible: !root.hidden

        Text {
            objectName: "journalDay"
            textFormat: Text.PlainText
            width: parent.width
            text: root.model ? root.model.day : ""
            font: TextStyle.heading5
            color: Theme.neutralsBase1
        }
        JournalCardView {
            id: card
            width: parent.width
            entry: root.model
            hostState: root.hostState
            journalViewmodel: root.journalViewmodel
        }
    }
}
