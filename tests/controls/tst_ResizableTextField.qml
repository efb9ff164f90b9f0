import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "ResizableTextField"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component { id: fieldComponent; ResizableTextField { width: 300; height: measuredHeight } }
    Component { id: otherComponent; TextEdit { width: 100; height: 30 } }

    function type(text) {
        for (const character of text)
            keyClick(character)
    }

    function make(properties) {
        return createTemporaryObject(fieldComponent, testCase, properties || {})
    }

    function test_seeding_data() {
        return [
            { tag: "missing", text: undefined, first: qsTrId("enterHere"), temp: "" },
            { tag: "empty", text: "", first: qsTrId("enterHere"), temp: "" },
            { tag: "one line", text: "Customer success", first: "Customer success", temp: "Customer success" },
        ]
    }

    function test_seeding(data) {
        const field = make(data.text === undefined ? {} : { text: data.text })
        // The view shows the starting text (or the placeholder) at once; the working copy follows a
        // turn later, and the update pass writes it back.
        compare(field.textView.text, data.first)
        compare(field.tempText, "")
        tryCompare(field, "tempText", data.temp)
        tryCompare(field.textView, "text", data.temp)
        verify(!field.showsPlaceholder)
        // One line of text with the 8-point insets above and below.
        tryVerify(function() { return field.measuredHeight > 16 + 10 && field.measuredHeight < 16 + 40 })
    }

    function test_growsWithItsText() {
        const field = make({ text: "One line" })
        tryCompare(field, "tempText", "One line")
        tryVerify(function() { return field.measuredHeight > 0 })
        const oneLine = field.measuredHeight
        field.textView.forceActiveFocus()
        field.textView.cursorPosition = field.textView.length
        type(" and many more words that wrap onto a second and then a third line of this field")
        tryVerify(function() { return field.measuredHeight > oneLine * 1.5 })
        compare(field.height, field.measuredHeight)
    }

    function test_theWorkingCopyKeepsThreeHundredCharacters_data() {
        return [
            { tag: "letters", unit: "a" },
            // An emoji with a skin-tone modifier is one character.
            { tag: "emoji", unit: "\uD83D\uDC4D\uD83C\uDFFD" },
        ]
    }

    function test_theWorkingCopyKeepsThreeHundredCharacters(data) {
        const start = data.unit.repeat(299)
        const field = make({ text: start })
        tryCompare(field, "tempText", start)
        field.textView.forceActiveFocus()
        field.textView.cursorPosition = field.textView.length
        type("bc")
        tryCompare(field, "tempText", start + "b")
        // The next update pass writes the cut copy back into the view.
        tryCompare(field.textView, "text", start + "b")
        // The learner keeps typing where they were.
        compare(field.textView.cursorPosition, field.textView.length)
    }

    function test_placeholderAfterAnEmptyEdit() {
        const field = make({})
        tryCompare(field.textView, "text", "")
        const other = createTemporaryObject(otherComponent, testCase)
        field.textView.forceActiveFocus()
        other.forceActiveFocus()
        compare(field.textView.text, qsTrId("enterHere"))
        verify(field.showsPlaceholder)
        // The placeholder is never the owner's text.
        wait(20)
        compare(field.tempText, "")

        field.textView.forceActiveFocus()
        compare(field.textView.text, "")
        verify(!field.showsPlaceholder)
        verify(Qt.colorEqual(field.textView.color, field.labelColor))
    }

    function test_endingAnEditWithTextLeavesIt() {
        const field = make({ text: "Kept" })
        tryCompare(field, "tempText", "Kept")
        const other = createTemporaryObject(otherComponent, testCase)
        field.textView.forceActiveFocus()
        const colour = field.textView.color
        other.forceActiveFocus()
        compare(field.textView.text, "Kept")
        verify(Qt.colorEqual(field.textView.color, colour))
    }

    function test_escapeIsDone() {
        const field = make({ text: "Done" })
        field.textView.forceActiveFocus()
        verify(field.textView.activeFocus)
        keyClick(Qt.Key_Escape)
        verify(!field.textView.activeFocus)
    }
}
