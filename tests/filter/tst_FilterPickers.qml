import QtQuick
import QtTest
import Velmora

// The course filter sheet's pickers offscreen: the checklist's sections, heights, ticks and keys, the
// tag chips with their view-more button and keys, and the filter text field.
TestCase {
    id: testCase
    name: "FilterPickers"
    when: windowShown
    visible: true
    width: 420
    height: 900

    Component { id: checklist; CourseCategoryAndLevelList { width: 380 } }
    Component { id: chipsView; BrowserFilterTagsView { width: 380 } }
    Component { id: field; CustomTextField { width: 300; placeholder: "Search user"; placeholderColor: "#ff0000" } }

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
    function categories(count) {
        const list = []
        for (let id = 1; id <= count; ++id)
            list.push({ id: id, name: "Category " + id, subcategory: [{ id: 100 + id, categoryId: id }] })
        return list
    }
    function levels() {
        return [{ id: 1, name: "Beginner" }, { id: 2, name: "Intermediate" }, { id: 3, name: "Advanced" }]
    }
    function tags(count) {
        const list = []
        for (let id = 1; id <= count; ++id)
            list.push({ id: id, tag: "Tag " + id })
        return list
    }
    function boxesOf(rows) { return rows.map(row => findChild(row, "box").name) }

    function test_checklistSections_data() {
        return [
            { tag: "one", count: 1, height: 35 },
            { tag: "ten", count: 10, height: 350 },
            { tag: "eleven scroll", count: 11, height: 300 },
        ]
    }
    function test_checklistSections(data) {
        const view = createTemporaryObject(checklist, testCase, {
            categoryAndLevelsData: { categories: categories(data.count), courselevels: levels() }
        })
        const list = findChild(view, "categoryList")
        compare(list.height, data.height)
        const headings = collect(view, "heading")
        compare(headings.length, 2)
        compare(findChild(headings[0], "title").text, "Course category")
        compare(findChild(headings[1], "title").text, "Course level")
        compare(findChild(headings[0], "arrow").name, "hideArrow")
        tryVerify(() => collect(view, "checkRow").length > 0)
        compare(collect(findChild(view, "levelList"), "checkRow").length, 3)
        // Collapsing hides the rows, keeps the heading and the rule.
        mouseClick(headings[0])
        verify(!list.visible)
        verify(findChild(view, "rule").visible)
        compare(findChild(headings[0], "arrow").name, "showArrow")
        mouseClick(headings[1])
        verify(!findChild(view, "levelList").visible)
    }

    function test_checklistHeadingsByOrigin() {
        const view = createTemporaryObject(checklist, testCase, {
            categoryAndLevelsData: { categories: categories(2), courselevels: levels() }, isFromBooks: true
        })
        const headings = collect(view, "heading")
        compare(findChild(headings[0], "title").text, "Book category")
        compare(findChild(headings[1], "title").text, "Book level")
        view.isFromTopicLandingLearningPath = true
        compare(findChild(headings[0], "title").text, "Learning path category")
    }

    function test_anEmptyCategoryListLeavesOnlyTheLevels() {
        const view = createTemporaryObject(checklist, testCase, {
            categoryAndLevelsData: { categories: [], courselevels: [] }
        })
        verify(!findChild(view, "categorySection").visible)
        verify(findChild(view, "levelSection").visible)
    }

    function test_checklistTapsAndTicksAfterAReset() {
        const view = createTemporaryObject(checklist, testCase, {
            categoryAndLevelsData: { categories: categories(3), courselevels: levels() }
        })
        tryVerify(() => collect(findChild(view, "categoryList"), "checkRow").length === 3)
        let rows = collect(findChild(view, "categoryList"), "checkRow")
        mouseClick(rows[2], 5, 5)
        mouseClick(rows[0], 5, 5)
        compare(view.selectedCategory.map(c => c.id), [1, 3])
        compare(view.selectedCategory[0].subcategory[0].id, 101)
        verify(view.isFilterSelected)
        rows = collect(findChild(view, "categoryList"), "checkRow")
        compare(boxesOf(rows), ["CheckMarked", "UnCheck", "CheckMarked"])

        // The sheet resets and then restores one saved category: the ticks show exactly that.
        view.selectedCategory = []
        view.categoryAndLevelsData = { categories: categories(3), courselevels: levels() }
        view.selectedCategory = [{ id: 2, name: "Category 2" }]
        rows = collect(findChild(view, "categoryList"), "checkRow")
        compare(boxesOf(rows), ["UnCheck", "CheckMarked", "UnCheck"])
    }

    function test_checklistRowsTakeTheKeyboard() {
        const view = createTemporaryObject(checklist, testCase, {
            categoryAndLevelsData: { categories: categories(2), courselevels: levels() }
        })
        tryVerify(() => collect(findChild(view, "levelList"), "checkRow").length === 3)
        const heading = collect(view, "heading")[0]
        heading.forceActiveFocus()
        // heading, first category, second category
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        const rows = collect(findChild(view, "categoryList"), "checkRow")
        verify(rows[1].activeFocus)
        keyClick(Qt.Key_Space)
        compare(view.selectedCategory.map(c => c.id), [2])
        // The row stays, with the focus.
        verify(rows[1].activeFocus)
        compare(rows[1].Accessible.name, "Filter by Category 2")
        compare(rows[1].Accessible.role, Accessible.CheckBox)
        verify(rows[1].Accessible.checked)
        // The level heading, then its first row; Enter ticks it.
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Return)
        compare(view.selectedCourseLevel.map(l => l.id), [1])
        // Space on a heading collapses its section.
        heading.forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(!view.showCategory)
    }

    function test_chips_data() {
        return [
            { tag: "nine", count: 9, viewMore: false, shown: 9, button: false },
            { tag: "ten, view more off", count: 10, viewMore: false, shown: 8, button: true },
            { tag: "ten, view more on", count: 10, viewMore: true, shown: 10, button: true },
            { tag: "forty", count: 40, viewMore: true, shown: 40, button: true },
            { tag: "none", count: 0, viewMore: false, shown: 0, button: false },
        ]
    }
    function test_chips(data) {
        const view = createTemporaryObject(chipsView, testCase, {
            eventTags: tags(data.count), isViewMoreClicked: data.viewMore
        })
        compare(findChild(view, "chips").madeChips, data.shown)
        const button = findChild(view, "viewMore")
        compare(button.visible, data.button)
        if (data.button)
            compare(findChild(button, "title").text, data.viewMore ? "View less" : "View more")
        if (data.count === 0)
            compare(view.tagFieldHeight, 0)
        else
            tryVerify(() => view.tagFieldHeight > 0 && view.tagFieldHeight === findChild(view, "chips").implicitHeight)
    }

    function test_viewMoreShowsAllAndBack() {
        const view = createTemporaryObject(chipsView, testCase, { eventTags: tags(10) })
        const collapsed = view.tagFieldHeight
        mouseClick(findChild(view, "viewMore"))
        verify(view.isViewMoreClicked)
        compare(findChild(view, "chips").madeChips, 10)
        tryVerify(() => view.tagFieldHeight >= collapsed)
        mouseClick(findChild(view, "viewMore"))
        compare(findChild(view, "chips").madeChips, 8)

        // From the keyboard: each key press turns it once, with the ring on the control.
        const button = findChild(view, "viewMore")
        button.forceActiveFocus()
        verify(findChild(button, "focusRing").visible)
        keyClick(Qt.Key_Space)
        verify(view.isViewMoreClicked)
        keyClick(Qt.Key_Return)
        verify(!view.isViewMoreClicked)
        keyClick(Qt.Key_Enter)
        verify(view.isViewMoreClicked)
    }

    function test_chipsTakeTheKeyboard() {
        const view = createTemporaryObject(chipsView, testCase, { eventTags: tags(5) })
        const chips = findChild(view, "chips")
        chips.focusChip(4)
        keyClick(Qt.Key_Space)
        chips.focusChip(1)
        keyClick(Qt.Key_Enter)
        // In option order, not key order.
        compare(view.selectedTags.map(t => t.id), [2, 5])
        verify(view.isSelected)
        verify(view.isFilterSelected)
        compare(view.eventTags[1].isSelected, true)
        compare(chips.chipAccessible(1).name, "Tag 2")
        verify(chips.chipAccessible(1).checked)
        verify(!chips.chipAccessible(0).checked)
        // Tab moves between chips.
        keyClick(Qt.Key_Tab)
        verify(chips.activeFocus)
        compare(chips.focusedChip, 2)
    }

    function test_textField() {
        const view = createTemporaryObject(field, testCase)
        const placeholder = findChild(view, "placeholder")
        const input = findChild(view, "input")
        verify(placeholder.visible)
        compare(placeholder.color, Qt.color("#ff0000"))
        compare(input.Accessible.name, "Search user")
        let commits = 0
        view.commit.connect(() => ++commits)
        view.forceActiveFocus()
        verify(input.activeFocus)
        keyClick("J")
        verify(!placeholder.visible)
        compare(view.text, "J")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(commits, 2)
        keyClick(Qt.Key_Escape)
        compare(view.text, "")
        verify(placeholder.visible)
        // Bound both ways.
        view.text = "José"
        compare(input.text, "José")
        verify(!placeholder.visible)
    }
}
