import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "Sheets"
    when: windowShown
    visible: true
    width: 390
    height: 700

    Component {
        id: hostComponent
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: "white"
            property bool flag: true
        }
    }
    Component { id: viewModelComponent; QtObject { property bool showOptions: false } }
    Component { id: bindingComponent; FlagBinding {} }
    Component { id: copyLinkComponent; CopyLinkView {} }
    Component { id: todoMoreComponent; TodoMoreView {} }
    Component { id: shareComponent; ShareView {} }
    Component { id: reportComponent; ReportView {} }
    Component { id: reviewsComponent; SnippetReviewVM {} }

    function hostWith(component, properties) {
        const host = createTemporaryObject(hostComponent, testCase)
        const flag = createTemporaryObject(bindingComponent, testCase, { target: host, name: "flag" })
        properties = properties || {}
        const sheet = component.createObject(host, properties)
        return { host: host, flag: flag, sheet: sheet }
    }

    function shownRows(sheet, ids) {
        return ids.filter(function(id) {
            const row = findChild(sheet, "row_" + id)
            return row !== null && row.visible && row.parent.visible
        })
    }

    function type(text) {
        for (const character of text)
            keyClick(character)
    }

    function test_itemOptionsDrawOnlyTheRowsTheyOffer() {
        const made = hostWith(copyLinkComponent, { hideReport: true, hideAssignAsTodo: true })
        made.sheet.showOptions = made.flag
        waitForRendering(made.sheet)
        verify(made.sheet.visible)
        compare(shownRows(made.sheet, ["copyLink", "report", "assignTodo"]), ["copyLink"])
        const label = findChild(findChild(made.sheet, "row_copyLink"), "label")
        compare(label.text, qsTrId("Linkcopy"))
        made.sheet.hideReport = false
        compare(shownRows(made.sheet, ["copyLink", "report", "assignTodo"]), ["copyLink", "report"])
    }

    function test_copyingCallsTheHostThenCloses() {
        const viewModel = createTemporaryObject(viewModelComponent, testCase, { showOptions: true })
        const made = hostWith(copyLinkComponent, { viewModel: viewModel })
        made.host.flag = false
        const calls = []
        made.sheet.copyLinkTapped.connect(function() { calls.push("copy") })
        made.sheet.showCopyToast.connect(function() { calls.push("toast") })
        made.sheet.showOptions = made.flag
        waitForRendering(made.sheet)
        verify(made.sheet.visible)
        mouseClick(findChild(made.sheet, "row_copyLink"))
        compare(calls, ["copy", "toast"])
        compare(viewModel.showOptions, false)
        verify(!made.sheet.visible)
    }

    function test_theDimmedLayerClosesItemOptionsButNotToDoOptions() {
        const viewModel = createTemporaryObject(viewModelComponent, testCase, { showOptions: false })
        const items = hostWith(copyLinkComponent, { viewModel: viewModel })
        items.sheet.showOptions = items.flag
        let called = 0
        items.sheet.reportTapped.connect(function() { called++ })
        items.sheet.copyLinkTapped.connect(function() { called++ })
        items.sheet.assignTodoTapped.connect(function() { called++ })
        waitForRendering(items.sheet)
        mouseClick(items.sheet, 100, 40)
        compare(items.host.flag, false)
        verify(!items.sheet.visible)
        compare(called, 0)

        const todo = hostWith(todoMoreComponent)
        todo.sheet.showTodoMoreOption = todo.flag
        waitForRendering(todo.sheet)
        mouseClick(todo.sheet, 100, 40)
        compare(todo.host.flag, true)
        verify(todo.sheet.visible)
    }

    function test_aDownwardDragClosesEitherOptionsSheet_data() {
        return [
            { tag: "item options", component: copyLinkComponent, property: "showOptions" },
            { tag: "to-do options", component: todoMoreComponent, property: "showTodoMoreOption" },
        ]
    }

    function test_aDownwardDragClosesEitherOptionsSheet(data) {
        const made = hostWith(data.component)
        made.sheet[data.property] = made.flag
        waitForRendering(made.sheet)
        const panel = findChild(made.sheet, "panel")
        mouseDrag(panel, 100, 30, 0, -60)
        compare(made.host.flag, true)
        verify(made.sheet.visible)
        mouseDrag(panel, 100, 30, 0, 60)
        compare(made.host.flag, false)
        verify(!made.sheet.visible)
    }

    function test_toDoRowsCallTheHostAndStay() {
        const made = hostWith(todoMoreComponent)
        made.sheet.showTodoMoreOption = made.flag
        const calls = []
        made.sheet.editTapped.connect(function() { calls.push("edit") })
        made.sheet.deleteTapped.connect(function() { calls.push("delete") })
        waitForRendering(made.sheet)
        mouseClick(findChild(made.sheet, "row_edit"))
        mouseClick(findChild(made.sheet, "row_delete"))
        compare(calls, ["edit", "delete"])
        verify(made.sheet.visible)
    }

    function test_shareTargetsAndTheCloseButton() {
        const made = hostWith(shareComponent)
        made.sheet.showSharingOptions = made.flag
        let instagram = 0
        made.sheet.toInstagram.connect(function() { instagram++ })
        waitForRendering(made.sheet)
        // Without a signed-in user only Instagram is offered.
        verify(findChild(made.sheet, "row_instagram").visible)
        verify(!findChild(made.sheet, "row_linkedIn").visible)
        mouseClick(findChild(made.sheet, "row_instagram"))
        compare(instagram, 1)
        compare(made.host.flag, true)
        mouseClick(made.sheet, 100, 40)
        compare(made.host.flag, true)
        verify(made.sheet.visible)
        mouseClick(findChild(made.sheet, "close"))
        compare(made.host.flag, false)
        verify(!made.sheet.visible)
    }

    function test_reportMessagesAndWarningColours() {
        const reviews = createTemporaryObject(reviewsComponent, testCase)
        const made = hostWith(reportComponent, { snippetReportVM: reviews, snippetID: 101 })
        made.sheet.showReport = made.flag
        waitForRendering(made.sheet)
        const selectMessage = findChild(made.sheet, "selectAnOption")
        const comment = findChild(made.sheet, "commentBlock")
        verify(!selectMessage.visible)
        verify(!comment.visible)

        mouseClick(findChild(made.sheet, "reportButton"))
        verify(selectMessage.visible)
        compare(selectMessage.text, qsTrId("selectAnOption"))

        mouseClick(findChild(made.sheet, "reason_other"))
        verify(!selectMessage.visible)
        verify(comment.visible)
        const box = findChild(made.sheet, "commentBox")
        const counter = findChild(made.sheet, "counter")
        compare(counter.text, qsTrId("reportCharCountWithZero"))
        verify(Qt.colorEqual(box.border.color, Theme.neutrals100))

        mouseClick(findChild(made.sheet, "reportButton"))
        const footer = findChild(made.sheet, "footerMessage")
        verify(footer.visible)
        compare(footer.text, qsTrId("requiredField"))
        verify(Qt.colorEqual(box.border.color, Theme.priorityHigh))

        const editor = findChild(made.sheet, "editor")
        mouseClick(editor)
        verify(editor.activeFocus)
        type("a".repeat(51))
        compare(made.sheet.sheet.textInput.length, 51)
        compare(footer.text, qsTrId("limitReached"))
        verify(Qt.colorEqual(counter.color, Theme.priorityHigh))
        compare(counter.text, "51" + qsTrId("reportCharCount"))
        keyClick(Qt.Key_Backspace)
        compare(counter.text, "50" + qsTrId("reportCharCount"))
        verify(Qt.colorEqual(counter.color, Theme.neutrals700))
        // The missing-comment message stays until the next press or another reason.
        compare(footer.text, qsTrId("requiredField"))
        mouseClick(findChild(made.sheet, "reason_spam"))
        mouseClick(findChild(made.sheet, "reason_other"))
        verify(!footer.visible)
        verify(Qt.colorEqual(box.border.color, Theme.neutrals100))
        // Pressing the report button ends editing.
        mouseClick(findChild(made.sheet, "reportButton"))
        verify(!editor.activeFocus)
    }

    function test_reportFailureIsShownAndTheSheetStays() {
        const reviews = createTemporaryObject(reviewsComponent, testCase)
        // No snippet id: nothing goes out and the learner is told.
        const made = hostWith(reportComponent, { snippetReportVM: reviews, snippetID: 0 })
        made.sheet.showReport = made.flag
        waitForRendering(made.sheet)
        mouseClick(findChild(made.sheet, "reason_spam"))
        mouseClick(findChild(made.sheet, "reportButton"))
        const error = findChild(made.sheet, "errorMessage")
        verify(error.visible)
        compare(error.text, qsTrId("somethingWentWrong"))
        verify(made.sheet.visible)
        compare(made.host.flag, true)
    }

    // The reasons are Tab stops with a ring; Space picks the one in focus.
    function test_reasonsWorkFromTheKeyboard() {
        const reviews = createTemporaryObject(reviewsComponent, testCase)
        const made = hostWith(reportComponent, { snippetReportVM: reviews, snippetID: 101 })
        made.sheet.showReport = made.flag
        waitForRendering(made.sheet)
        const spam = findChild(made.sheet, "reason_spam")
        spam.forceActiveFocus()
        verify(findChild(spam, "focusRing").visible)
        keyClick(Qt.Key_Space)
        verify(spam.isSelected)
        keyClick(Qt.Key_Tab)
        const next = testCase.Window.activeFocusItem
        verify(next !== spam)
        verify(findChild(next, "focusRing").visible)
        keyClick(Qt.Key_Return)
        verify(!spam.isSelected)
        verify(next.isSelected)
    }

    function test_cancelClosesTheReportSheet() {
        const reviews = createTemporaryObject(reviewsComponent, testCase)
        const made = hostWith(reportComponent, { snippetReportVM: reviews, snippetID: 101 })
        made.sheet.showReport = made.flag
        waitForRendering(made.sheet)
        mouseClick(findChild(made.sheet, "cancelButton"))
        compare(made.host.flag, false)
        verify(!made.sheet.visible)
    }

    // A sheet takes the keys as it shows: Escape leaves it as the dimmed layer or the close button does.
    function test_escapeLeavesEachSheet_data() {
        return [
            { tag: "report", component: reportComponent, property: "showReport" },
            { tag: "item options", component: copyLinkComponent, property: "showOptions" },
            { tag: "to-do options", component: todoMoreComponent, property: "showTodoMoreOption" },
            { tag: "share", component: shareComponent, property: "showSharingOptions" },
        ]
    }

    function test_escapeLeavesEachSheet(data) {
        const properties = data.component === reportComponent
                ? { snippetReportVM: createTemporaryObject(reviewsComponent, testCase), snippetID: 101 } : {}
        const made = hostWith(data.component, properties)
        made.sheet[data.property] = made.flag
        waitForRendering(made.sheet)
        tryVerify(function() { return findChild(made.sheet, "panel").parent.activeFocus })
        keyClick(Qt.Key_Escape)
        compare(made.host.flag, false)
        verify(!made.sheet.visible)
    }

    // Tab reaches each option with its ring, in order; Space, Enter and Return choose it as a tap does.
    function test_theOptionsWorkFromTheKeyboard() {
        const made = hostWith(todoMoreComponent)
        made.sheet.showTodoMoreOption = made.flag
        const calls = []
        made.sheet.editTapped.connect(function() { calls.push("edit") })
        made.sheet.deleteTapped.connect(function() { calls.push("delete") })
        waitForRendering(made.sheet)
        const edit = findChild(made.sheet, "row_edit")
        const remove = findChild(made.sheet, "row_delete")
        keyClick(Qt.Key_Tab)
        tryVerify(function() { return edit.activeFocus })
        verify(findChild(edit, "focusRing").visible)
        verify(!findChild(remove, "focusRing").visible)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Tab)
        tryVerify(function() { return remove.activeFocus })
        verify(findChild(remove, "focusRing").visible)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(calls, ["edit", "delete", "delete"])

        // The share sheet's close button is a stop too.
        const share = hostWith(shareComponent)
        share.sheet.showSharingOptions = share.flag
        waitForRendering(share.sheet)
        const close = findChild(share.sheet, "close")
        keyClick(Qt.Key_Tab)
        tryVerify(function() { return close.activeFocus })
        verify(findChild(close, "focusRing").visible)
        keyClick(Qt.Key_Space)
        compare(share.host.flag, false)
    }

    function test_theSheetsDrawTheirPanels_data() {
        return [
            { tag: "report", component: reportComponent, property: "showReport" },
            { tag: "item options", component: copyLinkComponent, property: "showOptions" },
            { tag: "to-do options", component: todoMoreComponent, property: "showTodoMoreOption" },
            { tag: "share", component: shareComponent, property: "showSharingOptions" },
        ]
    }

    function test_theSheetsDrawTheirPanels(data) {
        const made = hostWith(data.component)
        made.sheet[data.property] = made.flag
        waitForRendering(made.sheet)
        const panel = findChild(made.sheet, "panel")
        verify(panel.height > 100)
        compare(panel.y + panel.height, made.sheet.height)
        const image = ItemGrabber.grab(made.sheet)
        // The panel is the "base0" colour; above it the host is dimmed.
        verify(Qt.colorEqual(ItemGrabber.pixel(image, 5, panel.y + panel.height - 5), Theme.base0))
        const dimmed = ItemGrabber.pixel(image, 5, 5)
        verify(dimmed.r < 0.9 && dimmed.g < 0.9 && dimmed.b < 0.9)
    }
}
