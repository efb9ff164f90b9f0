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
        compare(collect(view, "chip").length, data.shown)
    }

    function test_aTapTogglesTheTagForTheSheet() {
        const tags = tenTags()
        tags[9].isSelected = true
        const view = createTemporaryObject(filter, testCase, { tags: tags })
        const chips = collect(view, "chip")
        compare(chips[2].color, Theme.neutrals100)
        mouseClick(chips[2])
        compare(view.tags[2].isSelected, true)
        compare(chips[2].color, Theme.primary)
        compare(findChild(chips[2], "title").color, Theme.neutralsBase0)
        // In the order of the tags; the tenth, hidden while collapsed, stays chosen.
        compare(view.selectedTags.map(tag => tag.id), [3, 10])
        verify(view.isSelected)
        verify(view.isFilterSelected)

        view.isSelected = false
        view.isFilterSelected = false
        mouseClick(chips[2])
        compare(view.selectedTags.map(tag => tag.id), [10])
        compare(chips[2].color, Theme.neutrals100)
        verify(view.isSelected)
        verify(view.isFilterSelected)
    }

    // Space, Return and Enter tap the chip with the keys, and only that one; Tab moves the keys on.
    function test_theKeysTapTheChipWithTheFocus() {
        const view = createTemporaryObject(filter, testCase, { tags: tenTags(), isViewMoreClicked: true })
        const chips = collect(view, "chip")
        chips[1].forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(view.selectedTags.map(tag => tag.id), [2])
        compare(chips[1].color, Theme.primary)
        keyClick(Qt.Key_Tab)
        verify(chips[2].activeFocus)
        keyClick(Qt.Key_Return)
        compare(view.selectedTags.map(tag => tag.id), [2, 3])
        keyClick(Qt.Key_Enter)
        compare(view.selectedTags.map(tag => tag.id), [2])
        verify(chips[2].activeFocus)
        compare(chips[2].Accessible.role, Accessible.CheckBox)
        compare(chips[2].Accessible.name, "Tag 3")
        verify(!chips[2].Accessible.checked)
        verify(chips[1].Accessible.checked)
    }

    function test_aTagWithoutTextShowsAnEmptyChip() {
        const view = createTemporaryObject(filter, testCase, { tags: [{ id: 1 }] })
        compare(findChild(collect(view, "chip")[0], "title").text, "")
    }

    function manyTags(count) {
        const tags = []
        for (let id = 1; id <= count; ++id)
            tags.push({ id: id, tag: "Topic " + id, isSelected: id === 200 })
        return tags
    }

    function bottomOf(item) { return item.y + item.height }

    function test_chipsOutOfSightAreMadeAsThePageScrollsToThem() {
        const page = createTemporaryObject(scrolledFilter, testCase, { "chips.tags": manyTags(500) })
        const view = page.chips
        let chips = collect(view, "chip")
        // The chips in sight are there; most of the 500 are not made.
        verify(chips.length > 0 && chips.length < 100, "made " + chips.length)
        verify(bottomOf(chips[chips.length - 1]) >= page.height)
        const first = chips[0]
        // Scrolling to the last one made makes the next ones; those made stay.
        page.contentY = bottomOf(chips[chips.length - 1]) - page.height
        tryVerify(() => collect(view, "chip").length > chips.length)
        chips = collect(view, "chip")
        compare(chips[0], first)
        verify(bottomOf(chips[chips.length - 1]) >= page.contentY + page.height)
        // A tap on a chip made later takes that tag, and the chips stay.
        const before = chips.length
        mouseClick(chips[before - 1])
        compare(view.tags[before - 1].isSelected, true)
        compare(view.selectedTags.map(tag => tag.id), [before, 200].sort((a, b) => a - b))
        compare(collect(view, "chip").length, before)
        // Tab from the last chip made goes on to the next tag's chip, made for it.
        chips[before - 1].forceActiveFocus()
        keyClick(Qt.Key_Tab)
        tryVerify(() => collect(view, "chip").length > before)
        const next = collect(view, "chip")[before]
        verify(next.activeFocus)
        compare(next.title, "Topic " + (before + 1))
        // The collection's one focus ring is on the chip with the keys.
        const ring = findChild(next, "focusRing")
        verify(ring && ring.visible)
    }
}
