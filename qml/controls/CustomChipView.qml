import QtQuick
import Velmora

// A learner's expertise tags with their ratings, broken into rows by an estimate of each tag's width
// (ChipRules.customChipRows), 10 points between rows and 5 between tags. Its implicit height is the
// height the rows take: 0 without tags.
Item {
    id: root

    // Department records: {id, name, isSelected, rating}
    property var department: []
    readonly property var rows: ChipRules.customChipRows(department.map(tag => tag.name), width)

    implicitHeight: rows.length > 0 ? column.implicitHeight : 0

    Column {
        id: column
        objectName: "rows"
        width: root.width
        spacing: 10

        Repeater {
            model: root.rows
            Row {
                id: row
                required property var modelData
                objectName: "row"
                spacing: 5
                Repeater {
                    model: row.modelData.map(index => root.department[index])
                    ExpertiseTagsView {
                        required property var modelData
                        objectName: "tag"
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        name: modelData.name
                        rating: modelData.rating === undefined || modelData.rating === null ? 0 : modelData.rating
                    }
                }
            }
        }
    }
}
