pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// Text items in rows that wrap at `maxWidth`, by an estimate of each text's width (the system font at
// 17 points, 10 points apart), so the rows are known before anything is drawn. `content` builds one
// item's view (usually a TagCapsule) and gets the item as `modelData`.
Column {
    id: root

    property real maxWidth
    property var items: []
    property Component content

    readonly property var rows: UiRules.capsuleRows(items, maxWidth)

    spacing: 10

    Repeater {
        model: root.rows
        Row {
            id: row
            required property var modelData
            objectName: "row"
            spacing: 5
            Repeater {
                model: row.modelData.map(index => root.items[index])
                delegate: root.content
            }
        }
    }
}
