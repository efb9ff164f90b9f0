import QtQuick
import QtTest
import Velmora
import "ItemSearch.js" as ItemSearch

TestCase {
    id: testCase
    name: "ChipRows"
    when: windowShown
    visible: true
    width: 400
    height: 600

    Component { id: expertise; CustomChipView { width: 360 } }
    Component { id: collection; ChipCollectionView { width: 360 } }
    Component { id: tagsView; TagsView { width: 360 } }
    Component { id: filter; BrowserFilterTagsCollectionView { width: 360 } }
    // A sheet's scrolling page of 300 points with many chips shown whole.
    Component {
        id: scrolledFilter
        Flickable {
            width: 360
            height: 300
            contentHeight: chips.implicitHeight
            property alias chips: chips
            BrowserFilterTagsCollectionView { id: chips; width: 360; isViewMoreClicked: true }
        }
    }

    function collect(item, name) { return ItemSearch.collect(item, name) }
    function tenTags() {
        const tags = []
        for (let id = 1; id <= 10; ++id)
            tags.push({ id: id, tag: "Tag " + id })
        return tags
    }

    function test_expertiseRows() {
        const view = createTemporaryObject(expertise, testCase, {
            department: [{ id: 1, name: "Swift", rating: 4 }, { id: 2, name: "Kotlin" }]
        })
        compare(collect(view, "row").length, 1)
        const tags = collect(view, "tag")
        compare(tags.length, 2)
        compare(tags[0].rating, 4)
        compare(findChild(tags[0], "rating").text, "4")
        // No rating: 0, and no rating shown.
        compare(tags[1].rating, 0)
        verify(!findChild(tags[1], "rating").parent.visible)
        verify(view.implicitHeight > 0)
        // Too narrow for two: one row each, 10 apart.
        view.width = 60
        tryCompare(collect(view, "row"), "length", 2)
        const rows = collect(view, "row")
        tryVerify(() => rows[1].y - rows[0].y - rows[0].height === 10)
        compare(view.implicitHeight, rows[1].y + rows[1].height)
    }

    function test_noExpertiseTagsTakeNoHeight() {
        const view = createTemporaryObject(expertise, testCase, { department: [] })
        compare(collect(view, "row").length, 0)
        compare(view.implicitHeight, 0)
    }

    function test_collectionsShowTheirTags() {
        const departments = createTemporaryObject(collection, testCase, {
            chips: [{ id: 1, name: "Engineering" }, { id: 2, name: "Sales" }]
        })
        const chips = collect(departments, "chip")
        compare(chips.map(chip => findChild(chip, "title").text), ["Engineering", "Sales"])
        compare(chips[0].height, 30)
        compare(chips[0].color, Theme.neutrals100)

        const plain = createTemporaryObject(tagsView, testCase, { tags: ["Python", "SQL", "Agile"] })
        compare(collect(plain, "chip").length, 3)
        compare(collect(plain, "chip")[0].height, 25)
        verify(!plain.enabled)
        compare(createTemporaryObject(tagsView, testCase, { tags: [] }).implicitHeight, 0)
    }

    // The filter chips are drawn by one item: a chip is reached through it by its index.
    function chipCentre(view, index) {
        const box = view.chipRect(index)
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 }
    }
    function tapChip(view, index) {
        const at = chipCentre(view, index)
        mouseClick(view, at.x, at.y)
    }
    function titles(view) {
        const found = []
        for (let index = 0; index < view.madeChips; ++index)
            found.push(view.chipTitle(index))
        return found
    }
    // What the item draws for a chip: its fill and its title's colour, from the picture.
    function drawnFill(view, index) {
        const box = view.chipRect(index)
        const picture = grabImage(view)
        return picture.pixel(Math.round(box.x + 3), Math.round(box.y + box.height / 2))
    }

    function test_filterTagsCollapse_data() {
        return [
            { tag: "nine", count: 9, viewMore: false, shown: 9 },
            { tag: "ten collapsed", count: 10, viewMore: false, shown: 8 },
            { tag: "ten, all", count: 10, viewMore: true, shown: 10 },
        ]
    }
    function test_filterTagsCollapse(data) {
        const view = createTemporaryObject(filter, testCase, {
            tags: tenTags().slice(0, data.count), isViewMoreClicked: data.viewMore
        })
        compare(view.madeChips, data.shown)
        compare(titles(view), tenTags().slice(0, data.shown).map(tag => tag.tag))
    }

    // Chips run left to right, 10 apart, and a chip that would pass the right edge starts the next row;
    // each is its title with 10 points either side and 6 above and below.
    function test_chipsFlowInRows() {
        const tags = []
        for (let id = 1; id <= 6; ++id)
            tags.push({ id: id, tag: "Topic number " + id })
        const view = createTemporaryObject(filter, testCase, { tags: tags })
        compare(view.madeChips, 6)
        const first = view.chipRect(0)
        const second = view.chipRect(1)
        compare(first.x, 0)
        compare(first.y, 0)
        compare(second.x, first.x + first.width + 10)
        compare(second.y, 0)
        const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", view)
        metrics.font = view.font
        compare(first.width, Math.ceil(metrics.advanceWidth("Topic number 1")) + 20)
        compare(first.height, Math.ceil(metrics.height) + 12)
        let wrapped = -1
        for (let index = 1; index < 6 && wrapped < 0; ++index) {
            if (view.chipRect(index).y > 0)
                wrapped = index
        }
        verify(wrapped > 0, "the chips never wrapped")
        const previous = view.chipRect(wrapped - 1)
        verify(previous.x + previous.width + 10 + view.chipRect(wrapped).width > view.width)
        compare(view.chipRect(wrapped).x, 0)
        compare(view.chipRect(wrapped).y, first.height + 10)
        const last = view.chipRect(5)
        compare(view.implicitHeight, last.y + last.height)
    }

    function test_aTapTogglesTheTagForTheSheet() {
        const tags = tenTags()
        tags[9].isSelected = true
        const view = createTemporaryObject(filter, testCase, { tags: tags })
        waitForRendering(view)
        compare(drawnFill(view, 2), Theme.neutrals100)
        verify(!view.chipChosen(2))
        tapChip(view, 2)
        compare(view.tags[2].isSelected, true)
        verify(view.chipChosen(2))
        waitForRendering(view)
        compare(drawnFill(view, 2), Theme.primary)
        // In the order of the tags; the tenth, hidden while collapsed, stays chosen.
        compare(view.selectedTags.map(tag => tag.id), [3, 10])
        verify(view.isSelected)
        verify(view.isFilterSelected)

        view.isSelected = false
        view.isFilterSelected = false
        tapChip(view, 2)
        compare(view.selectedTags.map(tag => tag.id), [10])
        verify(!view.chipChosen(2))
        waitForRendering(view)
        compare(drawnFill(view, 2), Theme.neutrals100)
        verify(view.isSelected)
        verify(view.isFilterSelected)
        // A press in the gap between chips taps nothing.
        const box = view.chipRect(0)
        mouseClick(view, box.x + box.width + 5, box.y + box.height / 2)
        compare(view.selectedTags.map(tag => tag.id), [10])
    }

    // Space, Return and Enter tap the chip with the keys, and only that one; Tab moves the keys on.
    function test_theKeysTapTheChipWithTheFocus() {
        const view = createTemporaryObject(filter, testCase, { tags: tenTags(), isViewMoreClicked: true })
        view.focusChip(1)
        keyClick(Qt.Key_Space)
        compare(view.selectedTags.map(tag => tag.id), [2])
        verify(view.chipChosen(1))
        keyClick(Qt.Key_Tab)
        verify(view.activeFocus)
        compare(view.focusedChip, 2)
        keyClick(Qt.Key_Return)
        compare(view.selectedTags.map(tag => tag.id), [2, 3])
        keyClick(Qt.Key_Enter)
        compare(view.selectedTags.map(tag => tag.id), [2])
        compare(view.focusedChip, 2)
        const chip = view.chipAccessible(2)
        compare(chip.role, Accessible.CheckBox)
        compare(chip.name, "Tag 3")
        verify(chip.checkable)
        verify(!chip.checked)
        verify(chip.focused)
        verify(view.chipAccessible(1).checked)
        verify(!view.chipAccessible(1).focused)
        compare(view.Accessible.name, "Tag 3")
        // The ring is on the chip with the keys.
        const ring = findChild(view, "focusRing")
        verify(ring && ring.visible)
        const box = view.chipRect(2)
        const place = ring.mapToItem(view, 0, 0, ring.width, ring.height)
        compare(place.x, box.x - ring.gap)
        compare(place.y, box.y - ring.gap)
        compare(place.width, box.width + 2 * ring.gap)
        compare(place.height, box.height + 2 * ring.gap)
    }

    // Tab and Shift+Tab leave the collection at its ends; Shift+Tab into it lands on its last chip.
    Component {
        id: between
        Column {
            property alias chips: chips
            property alias before: before
            property alias after: after
            width: 360
            Rectangle { id: before; objectName: "before"; width: 10; height: 10; activeFocusOnTab: true }
            BrowserFilterTagsCollectionView { id: chips; width: 360 }
            Rectangle { id: after; objectName: "after"; width: 10; height: 10; activeFocusOnTab: true }
        }
    }
    function test_tabLeavesTheChipsAtTheirEnds() {
        const column = createTemporaryObject(between, testCase, { "chips.tags": tenTags().slice(0, 3) })
        const view = column.chips
        column.before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(view.activeFocus)
        compare(view.focusedChip, 0)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        compare(view.focusedChip, 2)
        keyClick(Qt.Key_Tab)
        verify(column.after.activeFocus)
        verify(!findChild(view, "focusRing").visible)
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(view.activeFocus)
        compare(view.focusedChip, 2)
        keyClick(Qt.Key_Backtab)
        compare(view.focusedChip, 1)
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Backtab)
        verify(column.before.activeFocus)
    }

    // Each chip is an accessible check box, toggled through its action as by a tap.
    function test_eachChipIsAnAccessibleCheckBox() {
        const tags = tenTags().slice(0, 4)
        tags[3].isSelected = true
        const view = createTemporaryObject(filter, testCase, { tags: tags })
        compare([0, 1, 2, 3].map(index => view.chipAccessible(index).name), ["Tag 1", "Tag 2", "Tag 3", "Tag 4"])
        compare([0, 1, 2, 3].map(index => view.chipAccessible(index).checked), [false, false, false, true])
        compare(view.chipAccessible(4), {})
        compare(view.Accessible.role, Accessible.List)
    }

    function test_aTagWithoutTextShowsAnEmptyChip() {
        const view = createTemporaryObject(filter, testCase, { tags: [{ id: 1 }] })
        compare(view.madeChips, 1)
        compare(view.chipTitle(0), "")
        compare(view.chipRect(0).width, 20)
    }

    function manyTags(count) {
        const tags = []
        for (let id = 1; id <= count; ++id)
            tags.push({ id: id, tag: "Topic " + id, isSelected: id === 200 })
        return tags
    }

    function bottomOf(box) { return box.y + box.height }

    function test_chipsOutOfSightAreMadeAsThePageScrollsToThem() {
        const page = createTemporaryObject(scrolledFilter, testCase, { "chips.tags": manyTags(500) })
        const view = page.chips
        let made = view.madeChips
        // The chips in sight are there; most of the 500 are not laid out.
        verify(made > 0 && made < 100, "made " + made)
        verify(bottomOf(view.chipRect(made - 1)) >= page.height)
        const first = view.chipRect(0)
        // Scrolling to the last one laid out lays out the next ones; those laid out stay in place.
        page.contentY = bottomOf(view.chipRect(made - 1)) - page.height
        tryVerify(() => view.madeChips > made)
        made = view.madeChips
        compare(view.chipRect(0), first)
        verify(bottomOf(view.chipRect(made - 1)) >= page.contentY + page.height)
        // A tap on a chip laid out later takes that tag, and the chips stay.
        const before = made
        const box = view.chipRect(before - 1)
        const at = view.mapToItem(page, box.x + box.width / 2, box.y + box.height / 2)
        mouseClick(page, at.x, at.y)
        compare(view.tags[before - 1].isSelected, true)
        compare(view.selectedTags.map(tag => tag.id), [before, 200].sort((a, b) => a - b))
        compare(view.madeChips, before)
        // Tab from the last chip laid out goes on to the next tag's chip, laid out for it.
        view.focusChip(before - 1)
        keyClick(Qt.Key_Tab)
        verify(view.madeChips > before)
        compare(view.focusedChip, before)
        compare(view.chipTitle(before), "Topic " + (before + 1))
        // The collection's one focus ring is on the chip with the keys.
        const ring = findChild(view, "focusRing")
        verify(ring && ring.visible)
        compare(ring.mapToItem(view, ring.gap, ring.gap).y, view.chipRect(before).y)
    }
}
