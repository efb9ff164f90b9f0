import QtQuick
import QtTest
import Velmora
import "ItemSearch.js" as ItemSearch

TestCase {
    id: testCase
    name: "ChipInputs"
    when: windowShown
    visible: true
    width: 400
    height: 600

    readonly property var ashaOne: ({ id: 7, fullName: "Asha Verma", email: "asha@example.com", group: [] })
    readonly property var ashaTwo: ({ id: 8, fullName: "Asha Verma", email: "asha.v@example.com", group: [] })
    readonly property var ravi: ({ id: 9, fullName: "Ravi Das", email: "ravi@example.com", group: [] })

    Component { id: userField; ChipField { width: 360; model: UserListChipViewModel {} } }
    Component { id: expertiseField; ChipField { width: 360; model: ChipViewModel {} } }
    Component { id: areasField; ChipField { width: 360; model: TodoSelectableChipViewModel {} } }
    Component { id: box; ChipFieldBox { width: 360; chipModel: UserListChipViewModel {} } }
    Component { id: emptyBox; ChipFieldBox { width: 360 } }

    function collect(item, name) { return ItemSearch.collect(item, name) }
    function chips(field) { return collect(field, "chip") }
    // The chips once the field has laid them out side by side.
    function laidOut(field, count) {
        tryCompare(chips(field), "length", count)
        tryVerify(() => chips(field).every((chip, i) => i === 0 || chip.x > 0 || chip.y > 0))
        return chips(field)
    }
    function chipTitles(field) { return chips(field).map(chip => findChild(chip, "chipTitle").text) }

    function test_chipsShowTheCommittedSelection_data() {
        return [
            { tag: "users", component: userField, tags: [ashaOne, ravi], titles: ["Asha Verma", "Ravi Das"] },
            { tag: "knowledge areas", component: areasField,
              tags: [{ id: 1, name: "Compliance" }, { id: 2, name: "Onboarding" }, { id: 3, name: "Safety" }],
              titles: ["Compliance", "Onboarding", "Safety"] },
            { tag: "none", component: expertiseField, tags: [], titles: [] },
        ]
    }
    function test_chipsShowTheCommittedSelection(data) {
        const field = createTemporaryObject(data.component, testCase)
        field.model.tags = data.tags
        tryCompare(chips(field), "length", data.titles.length)
        compare(chipTitles(field), data.titles)
        compare(field.model.tempTags.length, data.titles.length)
        verify(field.implicitHeight > 0)
    }

    // Two chips with the same name: the one whose remove button was pressed goes, the other stays.
    function test_removeButtonRemovesThatChip_data() {
        return [{ tag: "first", pressed: 0, kept: 1 }, { tag: "second", pressed: 1, kept: 0 }]
    }
    function test_removeButtonRemovesThatChip(data) {
        const field = createTemporaryObject(userField, testCase)
        field.model.tags = [ashaOne, ashaTwo]
        const button = findChild(laidOut(field, 2)[data.pressed], "removeButton")
        mouseClick(button)
        tryCompare(chips(field), "length", 1)
        compare(field.model.tempTags.length, 1)
        compare(field.model.tempTags[0].email, [ashaOne, ashaTwo][data.kept].email)
        compare(chipTitles(field), ["Asha Verma"])
    }

    function test_theUserListPlaceholder() {
        const field = createTemporaryObject(userField, testCase)
        field.model.text = "Select users"
        field.model.showPlaceholderWithChips = true
        field.model.allTags = [ravi]
        field.model.tags = [ravi]
        const placeholder = findChild(field, "placeholder")
        verify(placeholder.visible)
        compare(placeholder.text, "Select users")

        // Typing hides it.
        field.input.forceActiveFocus()
        keyClick("r")
        compare(field.model.inputText, "r")
        verify(!placeholder.visible)
        keyClick(Qt.Key_Backspace)
        verify(!placeholder.visible)

        // Removing the last chip brings it back.
        mouseClick(findChild(chips(field)[0], "removeButton"))
        tryCompare(placeholder, "visible", true)
        compare(field.model.tempTags.length, 0)
    }

    function test_returnMakesNoChip() {
        const field = createTemporaryObject(expertiseField, testCase)
        field.model.allTags = [{ id: 1, name: "Swift" }]
        field.input.forceActiveFocus()
        keyClick("S")
        keyClick("w")
        keyClick(Qt.Key_Return)
        verify(!field.input.activeFocus)
        compare(chips(field).length, 0)
        compare(field.model.inputText, "Sw")
    }

    function test_typingAnExpertiseNameMakesItsChip() {
        const field = createTemporaryObject(expertiseField, testCase)
        field.model.allTags = [{ id: 1, name: "Go" }]
        field.input.forceActiveFocus()
        keyClick("G")
        keyClick("o")
        tryCompare(chips(field), "length", 1)
        compare(chipTitles(field), ["Go"])
        compare(field.input.text, "")
    }

    // The host's suggestions: tapping the second of two same-named users chooses that user.
    function test_aTappedSuggestionBecomesItsChip() {
        const host = createTemporaryObject(box, testCase)
        host.chipModel.allTags = [ashaOne, ashaTwo, ravi]
        const field = findChild(host, "field")
        field.input.forceActiveFocus()
        keyClick("A")
        keyClick("s")
        keyClick("h")
        tryVerify(() => collect(host, "suggestion").length === 2)
        const suggestions = collect(host, "suggestion")
        tryVerify(() => suggestions[1].y > suggestions[0].y)
        mouseClick(suggestions[1])
        tryCompare(chips(field), "length", 1)
        compare(host.chipModel.tempTags[0].email, ashaTwo.email)
        compare(field.input.text, "")
        compare(collect(host, "suggestion").length, 0)
    }

    function test_theBoxStartsEmpty() {
        const host = createTemporaryObject(emptyBox, testCase)
        compare(host.chipModel.allTags.length, 0)
        compare(host.chipModel.tags.length, 0)
        compare(chips(findChild(host, "field")).length, 0)
    }

    function test_chipLook() {
        const field = createTemporaryObject(areasField, testCase)
        field.model.tags = [{ id: 1, name: "Compliance" }]
        tryCompare(chips(field), "length", 1)
        compare(chips(field)[0].color, Theme.neutrals100)
        const users = createTemporaryObject(userField, testCase)
        users.model.tags = [ravi]
        tryCompare(chips(users), "length", 1)
        compare(chips(users)[0].color, Theme.neutrals200)
    }
}
