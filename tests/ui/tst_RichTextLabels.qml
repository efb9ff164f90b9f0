import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "RichTextLabels"
    when: windowShown
    visible: true
    width: 400
    height: 600

    readonly property string paragraph: "<p>Teams that <b>learn</b> together ship better software. "
        + "Read the <a href=\"https://example.com/guide\">guide</a> or "
        + "<a href=\"javascript:alert(1)\">this</a> and write to "
        + "<a href=\"mailto:team@example.com\">the team</a>. <img src=\"https://example.com/track.png\"></p>"
    readonly property string longText: "<p>" + "A sentence that goes on and on across the width. ".repeat(12) + "</p>"

    Component { id: plain; AttributedLabel { width: 300 } }
    Component { id: global; AttributedLabelGlobal { width: 300 } }
    Component { id: todo; AttributedLabelForTodo { width: 300 } }
    Component { id: journal; AttributedLabelForJournal { width: 300 } }

    function cleanup() { StoredDefaults.remove("preventCopyPaste") }

    function test_theTextIsRestyledAndRefersToNothingOutside() {
        const label = createTemporaryObject(plain, testCase, { attributedText: paragraph })
        const html = label.styledText
        verify(html.indexOf("Lato") >= 0)
        verify(html.indexOf("https://example.com/guide") >= 0)
        verify(html.indexOf("mailto:team@example.com") >= 0)
        verify(html.indexOf("javascript:") < 0)
        verify(html.indexOf("<img") < 0 && html.indexOf("track.png") < 0)
        compare(findChild(label, "label").readOnly, true)
        verify(Qt.colorEqual(label.color, Theme.base0))
    }

    function test_theHeightIsReportedAfterEachUpdate() {
        const label = createTemporaryObject(plain, testCase, { attributedText: "<p>One line</p>" })
        tryCompare(label, "dynamicHeight", label.height)
        const oneLine = label.dynamicHeight
        label.attributedText = longText
        tryVerify(() => label.dynamicHeight > oneLine * 3)
        compare(label.dynamicHeight, label.height)
        label.attributedText = "<p>One line</p>"
        tryCompare(label, "dynamicHeight", oneLine)
    }

    function test_copyPreventionIsReadWhenTheLabelIsMade() {
        StoredDefaults.setBool("preventCopyPaste", true)
        const guarded = createTemporaryObject(plain, testCase, { attributedText: paragraph })
        verify(guarded.disableCopy)
        compare(findChild(guarded, "label").selectByMouse, false)
        StoredDefaults.setBool("preventCopyPaste", false)
        // A label made earlier keeps its setting.
        verify(guarded.disableCopy)
        const open = createTemporaryObject(plain, testCase, { attributedText: paragraph })
        verify(!open.disableCopy)
        compare(findChild(open, "label").selectByMouse, true)
    }

    function test_searchWordsAreBold() {
        const label = createTemporaryObject(global, testCase, {
            attributedText: "<p>Programming is a craft; PROGRAM often.</p>", searchText: "program"
        })
        const html = label.styledText
        const bold = html.match(/font-weight:700[^>]*>([^<]*)</g) || []
        compare(bold.length, 2)
    }

    function test_todoLabelsShowOneOrTwoLines() {
        const one = createTemporaryObject(todo, testCase, { attributedText: longText })
        const two = createTemporaryObject(todo, testCase, { attributedText: longText, isAnnouncement: true })
        verify(findChild(one, "label").lineCount > 2)
        fuzzyCompare(one.height, one.lineHeight, 0.5)
        fuzzyCompare(two.height, two.lineHeight * 2, 0.5)
        verify(one.disableCopy)
    }

    function test_journalReportsOnlyWhenExpanded() {
        const label = createTemporaryObject(journal, testCase, { attributedText: longText })
        fuzzyCompare(label.height, label.lineHeight * 3, 0.5)
        wait(50)
        compare(label.dynamicHeight, 0)
        label.isExpanded = true
        tryVerify(() => label.dynamicHeight > label.lineHeight * 3)
        // Within half a point, nothing is written back.
        label.dynamicHeight = label.height + 0.4
        label.attributedText = longText + " "
        wait(50)
        compare(label.dynamicHeight, label.height + 0.4)
    }
}
