pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// One dot per picture, the current one in the primary colour.
Row {
    id: root

    property int currentPage: 0
    property int totalCount: 0

    spacing: 8

    Repeater {
        model: Math.max(0, root.totalCount)

        Rectangle {
            required property int index

            width: 8
            height: 8
            radius: 4
            color: index === root.currentPage ? Theme.primary : Theme.neutrals200
        }
    }
}
