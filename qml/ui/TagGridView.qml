import QtQuick
import Velmora

// A grid of tag chips, four a row (QtQuick already has a GridView).
Column {
    id: root

    property var tags: []

    spacing: 5

    Repeater {
        model: UiRules.gridRows(root.tags)
        Row {
            id: row
            required property var modelData
            objectName: "row"
            spacing: 8
            Repeater {
                model: row.modelData
                Item {
                    id: cell
                    required property var modelData
                    objectName: "cell"
                    implicitWidth: chip.visible ? chip.implicitWidth : 0
                    implicitHeight: chip.implicitHeight
                    baselineOffset: chip.baselineOffset
                    TagView {
                        id: chip
                        objectName: "tag"
                        visible: cell.modelData !== undefined && cell.modelData !== null
                        tagName: visible ? cell.modelData : ""
                    }
                }
            }
        }
    }
}
