import QtQuick
import QtTest
import Velmora

// The composer's pieces drawn offscreen: the note box in both modes (placeholder drawn, never
// stored; links underlined; the caret kept), the picture preview with and without a picture, and the
// video-link panel's two steps from the keyboard (Tab, Enter, Escape).
TestCase {
    id: testCase
    name: "ComposerPieces"
    when: windowShown
    visible: true
    width: 390
    height: 700

    Component { id: wrapperComponent; TextViewWrapper { width: 300; height: 156 } }
    Component { id: overlayComponent; ImagePreviewOverlay {} }
    Component {
        id: previewHost
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: "white"
            property alias view: view
            ImagePreviewOverlayView { id: view }
        }
    }
    Component {
        id: panelHost
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: "white"
            property bool flag: true
        }
    }
    Component { id: bindingComponent; FlagBinding {} }
    Component { id: panelComponent; VideoUploadType {} }
    Component { id: sourceComponent; Rectangle { width: 40; height: 30; color: "red" } }

    function type(text) {
        for (const character of text)
            keyClick(character)
    }

    function test_theNoteBoxDrawsItsPlaceholderAndNeverStoresIt_data() {
        return [
            { tag: "composer", isFromSnippet: true, key: "textViewSnippetPlaceholder", size: 16 },
            { tag: "note", isFromSnippet: false, key: "textViewNotePlaceholder", size: 10 },
        ]
    }

    function test_theNoteBoxDrawsItsPlaceholderAndNeverStoresIt(data) {
        const box = createTemporaryObject(wrapperComponent, testCase, { isFromSnippet: data.isFromSnippet })
        waitForRendering(box)
        const editor = box.editor
        verify(editor.showsPlaceholder)
        compare(editor.placeholderText, qsTrId(data.key))
        compare(editor.font.pixelSize, data.size)
        compare(editor.placeholderTextColor, ColorCatalogue.color("neutrals500", false))
        compare(box.text, "")
        compare(editor.color, ColorCatalogue.color("neutralsBase1", false))
        compare(box.editor.Accessible.name, qsTrId(data.key))
        box.editor.forceActiveFocus()
        type("Hi")
        compare(box.text, "Hi")
        verify(!editor.showsPlaceholder)
        compare(editor.font.pixelSize, 16)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        compare(box.text, "")
        verify(editor.showsPlaceholder)
    }

    function test_linksAreUnderlinedAsTheLearnerTypes() {
        const box = createTemporaryObject(wrapperComponent, testCase, { isFromSnippet: true })
        box.text = "see https://vimeo.com/1 and vimeo.com/2"
        waitForRendering(box)
        compare(box.highlighter.ranges, [[4, 19]])
        box.editor.forceActiveFocus()
        box.editor.cursorPosition = 0
        type("https://a.example ")
        compare(box.highlighter.ranges, [[0, 17], [22, 19]])
        compare(box.text, "https://a.example see https://vimeo.com/1 and vimeo.com/2")
    }

    // Typing in the middle of a long text leaves the caret where the typing put it, update after update.
    function test_theCaretStaysWhereTheTypingPutIt() {
        const box = createTemporaryObject(wrapperComponent, testCase, { isFromSnippet: true })
        box.text = "Lash the containers from the bottom row up https://vimeo.com/76979871 and check the twist locks"
        waitForRendering(box)
        box.editor.forceActiveFocus()
        box.editor.cursorPosition = 10
        type("big ")
        compare(box.editor.cursorPosition, 14)
        compare(box.text.slice(0, 20), "Lash the cbig ontain")
        box.editor.select(2, 6)
        box.text = box.editor.text
        compare(box.editor.selectionStart, 2)
        compare(box.editor.selectionEnd, 6)
    }

    function test_theBoxTakesTheFocusOnlyWhenAsked_data() {
        return [ { tag: "asked", asked: true }, { tag: "not asked", asked: false } ]
    }

    function test_theBoxTakesTheFocusOnlyWhenAsked(data) {
        const box = createTemporaryObject(wrapperComponent, testCase, { isFirstResponder: data.asked })
        waitForRendering(box)
        compare(box.editor.activeFocus, data.asked)
    }

    function test_thePreviewWithAndWithoutAPicture_data() {
        return [
            { tag: "with a picture, closed by the button", picture: true, way: "button" },
            { tag: "without a picture, closed by the backdrop", picture: false, way: "backdrop" },
            { tag: "closed by Escape", picture: true, way: "escape" },
            { tag: "closed from the keyboard", picture: false, way: "keyboard" },
        ]
    }

    function test_thePreviewWithAndWithoutAPicture(data) {
        const overlay = createTemporaryObject(overlayComponent, testCase)
        const host = createTemporaryObject(previewHost, testCase)
        host.view.overlay = overlay
        verify(!host.view.visible)
        if (data.picture) {
            const source = createTemporaryObject(sourceComponent, testCase)
            waitForRendering(source)
            overlay.open(ItemGrabber.grab(source))
        } else {
            overlay.isImagePreview = true
        }
        waitForRendering(host)
        verify(host.view.visible)
        compare(overlay.hasImage, data.picture)
        compare(findChild(host.view, "picture").visible, data.picture)
        const empty = findChild(host.view, "noImage")
        compare(empty.visible, !data.picture)
        compare(empty.text, qsTrId("noImageSelected"))
        const close = findChild(host.view, "closeButton")
        compare(close.Accessible.name, qsTrId("closePreview"))
        verify(close.activeFocus)
        verify(findChild(close, "focusRing").visible)
        if (data.way === "button")
            mouseClick(close)
        else if (data.way === "backdrop")
            mouseClick(findChild(host.view, "backdrop"), 10, 10)
        else if (data.way === "escape")
            keyClick(Qt.Key_Escape)
        else
            keyClick(Qt.Key_Return)
        verify(!overlay.isImagePreview)
        verify(!overlay.hasImage)
        verify(!host.view.visible)
    }

    function openPanel(properties) {
        const host = createTemporaryObject(panelHost, testCase)
        const flag = createTemporaryObject(bindingComponent, testCase, { target: host, name: "flag" })
        properties.videoUploadSheet = flag
        const panel = panelComponent.createObject(host, properties)
        waitForRendering(panel)
        return { host: host, panel: panel }
    }

    function test_theEntryStepFromTheKeyboard() {
        const made = openPanel({ uploadVideoUrl: true })
        const panel = made.panel
        verify(panel.visible)
        compare(findChild(panel, "heading").text, qsTrId("addVideoUrl"))
        const editor = findChild(panel, "linkEditor")
        compare(editor.placeholderText, qsTrId("addVideoUrl"))
        compare(editor.text, "")
        compare(findChild(panel, "discardButton").Accessible.name, qsTrId("discard"))
        compare(findChild(panel, "addButton").Accessible.name, qsTrId("add"))

        // Tab walks the box, Discard and Add, each with its ring.
        keyClick(Qt.Key_Tab)
        verify(editor.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(findChild(panel, "discardButton").activeFocus)
        verify(findChild(findChild(panel, "discardButton"), "focusRing").visible)
        keyClick(Qt.Key_Tab)
        verify(findChild(panel, "addButton").activeFocus)
        verify(findChild(findChild(panel, "addButton"), "focusRing").visible)

        // Enter on the untouched box: refused, the outline in the error colour, the panel stays.
        editor.forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(!panel.sheet.isValidURL)
        compare(findChild(panel, "linkBox").border.color, Theme.error)
        verify(made.host.flag)

        type("https://vimeo.com/76979871")
        keyClick(Qt.Key_Return)
        compare(panel.videoUrl, "https://vimeo.com/76979871")
        verify(!made.host.flag)
        verify(!panel.visible)
    }

    function test_escapeDiscardsAndKeepsTheLink() {
        const made = openPanel({ uploadVideoUrl: true, videoUrl: "https://youtu.be/earlier" })
        const editor = findChild(made.panel, "linkEditor")
        editor.forceActiveFocus()
        type("https://vimeo.com/1")
        keyClick(Qt.Key_Escape)
        verify(!made.host.flag)
        compare(made.panel.videoUrl, "https://youtu.be/earlier")
    }

    function test_theChoiceStepLeadsToTheEntryStep() {
        const made = openPanel({ uploadVideoUrl: false })
        const panel = made.panel
        compare(findChild(panel, "heading").text, qsTrId("video"))
        const choice = findChild(panel, "choiceButton")
        verify(choice.visible)
        verify(!findChild(panel, "linkBox").visible)
        compare(choice.Accessible.name, qsTrId("addVideoUrl"))
        keyClick(Qt.Key_Tab)
        verify(choice.activeFocus)
        verify(findChild(choice, "focusRing").visible)
        keyClick(Qt.Key_Return)
        verify(findChild(panel, "linkBox").visible)
        compare(findChild(panel, "heading").text, qsTrId("addVideoUrl"))
    }

    function test_theBackdropClosesThePanel() {
        const made = openPanel({ uploadVideoUrl: true })
        mouseClick(findChild(made.panel, "dimmedLayer"), 100, 40)
        verify(!made.host.flag)
    }
}
