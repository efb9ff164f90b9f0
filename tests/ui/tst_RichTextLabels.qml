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

    // A label a list lets go before its report ran: the report goes with it, and the next labels
    // still report.
    function test_aLabelLetGoBeforeItsReportTakesTheReportWithIt() {
        for (let i = 0; i < 20; ++i) {
            const gone = plain.createObject(testCase, { attributedText: longText })
            gone.attributedText = "<p>One line</p>"
            gone.destroy()
        }
        wait(0)
        const kept = createTemporaryObject(plain, testCase, { attributedText: "<p>One line</p>" })
        tryCompare(kept, "dynamicHeight", kept.height)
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
        compare(findChild(one, "label").lineCount, 1)
        compare(findChild(two, "label").lineCount, 2)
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

    readonly property string hindiText: "<p>" + "हम साथ मिलकर सीखते हैं और बेहतर सॉफ़्टवेयर बनाते हैं। ".repeat(10) + "</p>"
    readonly property string linkText: "<p>Read <a href=\"https://example.com/guide\">"
        + "the guide that explains everything about the course, step by step, ".repeat(6) + "</a></p>"

    // A cut label ends with "…" on its last line, draws that line whole and needs no more room than
    // its frame; nothing is clipped through the letters.
    function test_cutLabelsEndWithAnEllipsisAndFit_data() {
        return [
            { tag: "to-do: one line", component: todo, properties: { attributedText: longText }, lines: 1 },
            { tag: "announcement: two lines", component: todo,
              properties: { attributedText: longText, isAnnouncement: true }, lines: 2 },
            { tag: "journal, collapsed: three lines", component: journal,
              properties: { attributedText: longText }, lines: 3 },
            { tag: "Hindi", component: todo, properties: { attributedText: hindiText, isAnnouncement: true },
              lines: 2 },
            { tag: "inside a link", component: journal, properties: { attributedText: linkText, collapsedLines: 2 },
              lines: 2 },
        ]
    }
    function test_cutLabelsEndWithAnEllipsisAndFit(data) {
        const label = createTemporaryObject(data.component, testCase, data.properties)
        const text = findChild(label, "label")
        waitForRendering(label)
        compare(text.lineCount, data.lines)
        const shown = text.getText(0, text.length)
        compare(shown.charAt(shown.length - 1), "\u2026")
        verify(shown.length > 10)
        verify(text.contentHeight <= label.height + 0.5, text.contentHeight + " > " + label.height)
        verify(text.contentWidth <= label.width + 0.5)

        // Drawn: ink in the last line, none below the frame's last line.
        const picture = ItemGrabber.grab(label)
        compare(ItemGrabber.height(picture), Math.round(label.height))
        let inkInLastLine = false
        const top = Math.floor(label.height - label.lineHeight)
        for (let y = top; y < ItemGrabber.height(picture) && !inkInLastLine; ++y) {
            for (let x = 0; x < ItemGrabber.width(picture); x += 2) {
                if (!Qt.colorEqual(ItemGrabber.pixel(picture, x, y), Theme.base0)) {
                    inkInLastLine = true
                    break
                }
            }
        }
        verify(inkInLastLine)
    }

    function test_uncutLabelsShowTheWholeText() {
        const brief = createTemporaryObject(todo, testCase, { attributedText: "<p>Due soon</p>" })
        const shortText = findChild(brief, "label")
        compare(shortText.getText(0, shortText.length), "Due soon")

        const journalLabel = createTemporaryObject(journal, testCase, { attributedText: longText, isExpanded: true })
        const whole = findChild(journalLabel, "label")
        verify(whole.lineCount > 3)
        const shown = whole.getText(0, whole.length)
        verify(shown.indexOf("\u2026") < 0)
        // Collapsed again, it is cut again.
        journalLabel.isExpanded = false
        tryCompare(whole, "lineCount", 3)
        const cut = whole.getText(0, whole.length)
        compare(cut.charAt(cut.length - 1), "\u2026")
    }
}
