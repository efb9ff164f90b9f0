pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// Lays its elements out in rows that wrap when the width runs out, by the width each element is drawn
// at. `content` builds one element's view; it gets the element as `modelData`. The layout settles in
// passes: first with a width of 10 and nothing measured, then with the real width and sizes. (`data`
// is Qt Quick's own child list, so the elements go by `elements`.)
Item {
    id: root

    property var elements: []
    property real spacing: 8
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight
    property int alignment: Qt.AlignLeft
    property Component content
    // The width the layout was last offered; 10 until it has been measured.
    property real availableWidth: 10
    // The last measured width of each element, by the element itself: equal elements share one.
    property var elementsSize: ({})

    readonly property var rows: UiRules.flexibleRows(elements.map(element => elementsSize[key(element)]),
                                                     availableWidth, spacing)

    // Measurements waiting for the end of the current layout pass.
    property var pendingSizes: ({})

    function key(element) { return JSON.stringify(element) }
    function report(element, width) {
        pendingSizes[key(element)] = width
        Qt.callLater(applySizes)
    }
    function applySizes() {
        let changed = false
        const sizes = Object.assign({}, elementsSize)
        for (const name in pendingSizes) {
            if (sizes[name] !== pendingSizes[name]) {
                sizes[name] = pendingSizes[name]
                changed = true
            }
        }
        pendingSizes = {}
        if (changed)
            elementsSize = sizes
    }

    implicitHeight: column.implicitHeight
    onWidthChanged: if (width > 0) availableWidth = width
    Component.onCompleted: if (width > 0) availableWidth = width

    Column {
        id: column
        objectName: "rows"
        width: root.width
        spacing: root.spacing

        Repeater {
            model: root.rows
            Row {
                id: row
                required property var modelData
                objectName: "row"
                spacing: root.spacing
                x: root.alignment === Qt.AlignHCenter ? (column.width - width) / 2
                   : root.alignment === Qt.AlignRight ? column.width - width : 0

                Repeater {
                    model: row.modelData.map(index => root.elements[index])
                    delegate: root.content
                    onItemAdded: function(index, item) {
                        const element = row.modelData.map(i => root.elements[i])[index]
                        root.report(element, item.width)
                        item.widthChanged.connect(() => root.report(element, item.width))
                    }
                }
            }
        }
    }
}
