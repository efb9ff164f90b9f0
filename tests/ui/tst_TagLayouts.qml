import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "TagLayouts"
    when: windowShown
    visible: true
    width: 400
    height: 600

    Component {
        id: flexible
        FlexibleView {
            width: 100
            spacing: 8
            content: Rectangle {
                required property var modelData
                objectName: "element"
                width: modelData.width
                height: 20
                color: "blue"
            }
        }
    }
    Component {
        id: unsized
        FlexibleView {
            content: Rectangle {
                required property var modelData
                width: modelData.width
                height: 20
            }
        }
    }
    Component {
        id: capsules
        CapsuleLayout {
            maxWidth: 300
            content: TagCapsule {
                required property var modelData
                tags: modelData
            }
        }
    }
    Component { id: capsule; TagCapsule { tags: "Leadership" } }
    Component { id: grid; TagGridView {} }

    function collect(item, name) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                found.push(child)
            found = found.concat(collect(child, name))
        }
        return found
    }

    function rowsOf(layout) {
        const column = findChild(layout, "rows") || layout
        const rows = []
        for (let i = 0; i < column.children.length; ++i) {
            const row = column.children[i]
            if (row.objectName === "row")
                rows.push(row)
        }
        return rows
    }

    function test_flexibleViewSettlesOnMeasuredWidths() {
        const layout = createTemporaryObject(flexible, testCase, {
            elements: [{ id: 1, width: 40 }, { id: 2, width: 40 }, { id: 3, width: 40 }]
        })
        // 100 - 48 - 48 = 4 fits; 4 - 48 does not.
        tryCompare(layout, "availableWidth", 100)
        tryVerify(() => JSON.stringify(layout.rows) === JSON.stringify([[0, 1], [2]]))
        const rows = rowsOf(layout)
        compare(rows.length, 2)
        tryCompare(rows[0], "width", 88)
        tryVerify(() => rows[1].y > rows[0].y)
    }

    function test_flexibleViewStartsWithEveryElementInARowOfItsOwn() {
        const layout = unsized.createObject(null, { elements: [{ id: 1, width: 40 }, { id: 2, width: 40 }] })
        // Not measured and not yet offered a width: one row each, the first row empty.
        compare(layout.availableWidth, 10)
        compare(JSON.stringify(UiRules.flexibleRows([undefined, undefined], 10, 8)), "[[],[0],[1]]")
        layout.destroy()
    }

    function test_flexibleViewWithNothingToShow() {
        const layout = createTemporaryObject(flexible, testCase, { elements: [] })
        compare(JSON.stringify(layout.rows), "[[]]")
        compare(collect(layout, "element").length, 0)
    }

    function test_equalElementsShareOneSize() {
        const layout = createTemporaryObject(flexible, testCase, {
            elements: [{ id: 1, width: 30 }, { id: 1, width: 30 }]
        })
        tryVerify(() => Object.keys(layout.elementsSize).length === 1)
    }

    function test_capsuleLayoutRows() {
        const layout = createTemporaryObject(capsules, testCase, { items: ["Swift", "Kotlin", "Design"] })
        compare(JSON.stringify(layout.rows), JSON.stringify(UiRules.capsuleRows(["Swift", "Kotlin", "Design"], 300)))
        compare(rowsOf(layout).length, layout.rows.length)
        const narrow = createTemporaryObject(capsules, testCase, { items: ["a", "b"], maxWidth: 0 })
        compare(JSON.stringify(narrow.rows), "[[],[0],[1]]")
        compare(narrow.spacing, 10)
        compare(rowsOf(narrow)[1].spacing, 5)
    }

    function test_tagCapsule() {
        const tag = createTemporaryObject(capsule, testCase)
        const label = findChild(tag, "label")
        compare(label.text, "Leadership")
        compare(tag.width, label.implicitWidth + 20)
        compare(tag.height, label.implicitHeight + 12)
        verify(Qt.colorEqual(findChild(tag, "capsule").color, Theme.neutrals100))
        verify(Qt.colorEqual(label.color, Theme.neutrals700))
        compare(label.font.pixelSize, 14)
        // A later colour does not change a capsule already placed.
        tag.fillColor = "#ff0000"
        verify(Qt.colorEqual(findChild(tag, "capsule").color, Theme.neutrals100))
        const given = createTemporaryObject(capsule, testCase, { fillColor: "#00ff00" })
        verify(Qt.colorEqual(findChild(given, "capsule").color, "#00ff00"))
        // A long text stays on one line and ends with an ellipsis.
        const longTag = createTemporaryObject(capsule, testCase, {
            tags: "Organisational change management for distributed teams", maximumWidth: 120 })
        const longLabel = findChild(longTag, "label")
        compare(longTag.width, 120)
        compare(longLabel.lineCount, 1)
        verify(longLabel.truncated)
    }

    function test_tagGrid_data() {
        return [
            { tag: "five tags", tags: ["a", "b", "c", "d", "e"], rows: 2, lastShown: 1 },
            { tag: "four tags", tags: ["a", "b", "c", "d"], rows: 1, lastShown: 4 },
            { tag: "none", tags: [], rows: 0, lastShown: 0 },
        ]
    }

    function test_tagGrid(data) {
        const view = createTemporaryObject(grid, testCase, { tags: data.tags })
        const rows = rowsOf(view)
        compare(rows.length, data.rows)
        if (data.rows === 0)
            return
        const last = rows[rows.length - 1]
        const cells = collect(last, "cell")
        compare(cells.length, 4)
        compare(cells.filter(cell => findChild(cell, "tag").visible).length, data.lastShown)
        compare(findChild(cells[0], "label").text, data.tags[(data.rows - 1) * 4])
    }
}
