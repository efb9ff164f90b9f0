import QtQuick
import QtTest
import Velmora

// The top bars of pushed screens as they draw: which elements show for which fields, what a tap does,
// the language capsule's code and the topic bars' subscribe faces.
TestCase {
    id: testCase
    name: "ScreenTopBars"
    when: windowShown
    visible: true
    width: 390
    height: 700

    Component { id: languageModel; LocalizationViewModel {} }
    Component { id: spy; SignalSpy {} }
    Component { id: navigationBar; NavigationBar { width: 390 } }
    Component { id: profileBar; ProfileNavigationBar { width: 390 } }
    Component { id: todoBar; TodoNavigationBar { width: 390 } }
    Component { id: learningPathBar; LearningPathNavigationBar { width: 390 } }
    Component { id: topicBar; TopicLandingNavigationView { width: 390 } }
    Component { id: topicBarTwo; TopicLandingNavigationViewTwo { width: 390 } }
    Component { id: eventBar; EventNavigationBar { width: 390 } }
    Component { id: leaderBoardBar; LeaderBoardNavigationBar { width: 390 } }
    // A topic page: it owns the subscription flag and binds the bar to it.
    Component {
        id: topicPage
        Item {
            id: page
            property bool subscribed: false
            property Component form
            readonly property Item bar: loader.item
            width: 390
            height: 200
            Loader {
                id: loader
                width: 390
                sourceComponent: page.form
                onLoaded: {
                    item.showRightButton = true
                    item.title = "Leadership"
                    item.isSubscribed = Qt.binding(() => page.subscribed)
                }
            }
        }
    }

    readonly property var components: ({
        NavigationBar: navigationBar, ProfileNavigationBar: profileBar, TodoNavigationBar: todoBar,
        LearningPathNavigationBar: learningPathBar, TopicLandingNavigationView: topicBar,
        TopicLandingNavigationViewTwo: topicBarTwo, EventNavigationBar: eventBar,
        LeaderBoardNavigationBar: leaderBoardBar
    })

    function makeBar(kind, fields) {
        const properties = Object.assign({}, fields || {})
        if (kind === "NavigationBar" || kind === "ProfileNavigationBar")
            properties.localizationVm = createTemporaryObject(languageModel, testCase)
        const bar = createTemporaryObject(components[kind], testCase, properties)
        verify(bar, kind)
        waitForRendering(bar)
        return bar
    }
    function spyOn(target, signalName) {
        return createTemporaryObject(spy, testCase, { target: target, signalName: signalName })
    }
    function leftOf(item, bar) { return item.mapToItem(bar, 0, 0).x }
    function rightOf(item, bar) { return item.mapToItem(bar, item.width, 0).x }

    function init() { StoredDefaults.remove("currentLanguage") }
    function cleanup() { StoredDefaults.remove("currentLanguage") }

    // Either flag draws the capsule; only the edit flag draws the edit button; both sit at the right.
    function test_generalBarRightElements_data() {
        return [
            { tag: "neither", showRightButton: false, showLanguagePicker: false, capsule: false, edit: false },
            { tag: "edit flag only", showRightButton: true, showLanguagePicker: false, capsule: true, edit: true },
            { tag: "picker only", showRightButton: false, showLanguagePicker: true, capsule: true, edit: false },
            { tag: "both", showRightButton: true, showLanguagePicker: true, capsule: true, edit: true }
        ]
    }
    function test_generalBarRightElements(data) {
        const bar = makeBar("NavigationBar", { title: "Certificates", showRightButton: data.showRightButton,
                                               showLanguagePicker: data.showLanguagePicker })
        const capsule = findChild(bar, "languageCapsule")
        const edit = findChild(bar, "editButton")
        const spacer = findChild(bar, "spacer")
        compare(capsule.visible, data.capsule)
        compare(edit.visible, data.edit)
        if (!data.capsule && !data.edit) {
            // Nothing right of the flexible space: it reaches the right inset.
            tryVerify(() => Math.abs(rightOf(spacer, bar) - (390 - 16)) < 0.5)
            return
        }
        const last = data.edit ? edit : capsule
        tryVerify(() => Math.abs(rightOf(last, bar) - (390 - 16)) < 0.5)
        verify(rightOf(spacer, bar) <= leftOf(capsule, bar) + 0.5)
        if (data.edit) {
            verify(rightOf(capsule, bar) <= leftOf(edit, bar))
            compare(edit.width, 34)
            compare(edit.height, 34)
        }
        compare(capsule.height, 34)
        verify(capsule.width >= 60)
        verify(findChild(capsule, "globe").visible)
    }

    // An edit button whose action the screen left out stays on screen, and a tap does nothing; one
    // with an action calls it.
    function test_editButtonWithAndWithoutAction_data() {
        return [
            { tag: "general bar", kind: "NavigationBar" },
            { tag: "learning-path bar", kind: "LearningPathNavigationBar" }
        ]
    }
    function test_editButtonWithAndWithoutAction(data) {
        const bar = makeBar(data.kind, { title: "Path", showRightButton: true })
        const edit = findChild(bar, "editButton")
        verify(edit.visible)
        mouseClick(edit)
        if (bar.localizationVm)
            verify(!bar.localizationVm.showList)
        const taps = spyOn(bar, "rightButton")
        const backs = spyOn(bar, "leftButton")
        mouseClick(edit)
        compare(taps.count, 1)
        compare(backs.count, 0)
        mouseClick(findChild(bar, "backButton"))
        compare(backs.count, 1)
        compare(taps.count, 1)
    }

    // With the back button off, the title starts at the bar's left inset.
    function test_titleStartsAtTheInsetWithoutBackButton_data() {
        return [
            { tag: "general bar", kind: "NavigationBar" },
            { tag: "to-do bar", kind: "TodoNavigationBar" },
            { tag: "learning-path bar", kind: "LearningPathNavigationBar" }
        ]
    }
    function test_titleStartsAtTheInsetWithoutBackButton(data) {
        const bar = makeBar(data.kind, { title: "Title", showLeftButton: false })
        verify(!findChild(bar, "backButton").visible)
        const title = findChild(bar, "title")
        tryVerify(() => Math.abs(leftOf(title, bar) - 16) < 0.5)
        bar.showLeftButton = true
        tryVerify(() => leftOf(title, bar) >= 16 + 24)
    }

    // The starting values: the five bars that have a back-button flag show it unless told otherwise.
    function test_backButtonShowsByDefault_data() {
        return ["NavigationBar", "TodoNavigationBar", "LearningPathNavigationBar", "TopicLandingNavigationView",
                "TopicLandingNavigationViewTwo"].map(kind => ({ tag: kind, kind: kind }))
    }
    function test_backButtonShowsByDefault(data) {
        const bar = makeBar(data.kind, { title: "Title" })
        compare(bar.showLeftButton, true)
        verify(findChild(bar, "backButton").visible)
        // The right-hand buttons are off by default.
        compare(bar.showRightButton, false)
    }

    function test_profileBarDefaults() {
        const bar = makeBar("ProfileNavigationBar")
        compare(bar.text, qsTrId("profile"))
        compare(findChild(bar, "title").text, qsTrId("profile"))
        compare(bar.isShowLocalizationButton, true)
        verify(findChild(bar, "languageCapsule").visible)
        verify(findChild(bar, "backButton").visible)
        verify(!findChild(bar, "editButton"))
    }

    // The profile bar's title is looked up in the catalogue; a text without an entry shows as it is.
    function test_profileBarTitleAndCapsule_data() {
        return [
            { tag: "a key", text: "leaderboard", shown: qsTrId("leaderboard"), capsule: true },
            { tag: "no entry", text: "My settings", shown: "My settings", capsule: false }
        ]
    }
    function test_profileBarTitleAndCapsule(data) {
        const bar = makeBar("ProfileNavigationBar", { text: data.text, isShowLocalizationButton: data.capsule })
        compare(findChild(bar, "title").text, data.shown)
        compare(findChild(bar, "languageCapsule").visible, data.capsule)
        const backs = spyOn(bar, "leftButton")
        mouseClick(findChild(bar, "backButton"))
        compare(backs.count, 1)
    }

    // Each time a language bar comes on screen the capsule shows the stored language in upper case;
    // with nothing stored it shows the globe next to an empty code.
    function test_capsuleShowsTheStoredLanguage_data() {
        const rows = []
        for (const kind of ["NavigationBar", "ProfileNavigationBar"]) {
            for (const code of ["en", "es", "hi", ""])
                rows.push({ tag: kind + " " + (code || "nothing stored"), kind: kind, code: code })
        }
        return rows
    }
    function test_capsuleShowsTheStoredLanguage(data) {
        if (data.code !== "")
            StoredDefaults.setText("currentLanguage", data.code)
        const bar = makeBar(data.kind, data.kind === "NavigationBar" ? { title: "Profile", showLanguagePicker: true }
                                                                      : {})
        const text = findChild(bar, "capsuleText")
        compare(text.text, data.code.toUpperCase())
        compare(bar.localizationVm.selectedText, data.code.toUpperCase())
        verify(findChild(bar, "globe").visible)
        verify(Qt.colorEqual(text.color, Theme.neutralsBase1))
        compare(text.font.pixelSize, TextStyle.captionRegular12.pixelSize)
        // Coming on screen again reads the store again.
        StoredDefaults.setText("currentLanguage", "hi")
        compare(text.text, data.code.toUpperCase())
        bar.visible = false
        bar.visible = true
        compare(text.text, "HI")
    }

    // A tap on the capsule raises the language list; it is the screen's to show it.
    function test_capsuleTapRaisesTheLanguageList_data() {
        return [
            { tag: "general bar", kind: "NavigationBar" },
            { tag: "profile bar", kind: "ProfileNavigationBar" }
        ]
    }
    function test_capsuleTapRaisesTheLanguageList(data) {
        const bar = makeBar(data.kind, data.kind === "NavigationBar" ? { showLanguagePicker: true } : {})
        const backs = spyOn(bar, "leftButton")
        verify(!bar.localizationVm.showList)
        mouseClick(findChild(bar, "languageCapsule"))
        verify(bar.localizationVm.showList)
        compare(backs.count, 0)
    }

    // The subscribe face follows the page's flag: outlined "subscribed", filled "subscribe". A tap
    // tells the page and changes nothing by itself.
    function test_subscribeFaces_data() {
        return [
            { tag: "compact", form: topicBar },
            { tag: "expanded", form: topicBarTwo }
        ]
    }
    function test_subscribeFaces(data) {
        const page = createTemporaryObject(topicPage, testCase, { form: data.form })
        tryVerify(() => page.bar !== null)
        const bar = page.bar
        const button = findChild(bar, "subscribeButton")
        const title = findChild(bar, "subscribeTitle")
        const face = findChild(bar, "subscribeFace")
        verify(button.visible)

        function filled() {
            compare(title.text, qsTrId("TopicSubscribe"))
            verify(Qt.colorEqual(title.color, Theme.neutralsBase0))
            verify(Qt.colorEqual(face.color, Theme.primary))
        }
        function outlined() {
            compare(title.text, qsTrId("TopicSubscribed"))
            verify(Qt.colorEqual(title.color, Theme.neutralsBase1))
            verify(Qt.colorEqual(face.color, "transparent"))
            compare(face.border.width, 1)
            verify(Qt.colorEqual(face.border.color, Theme.primary))
        }
        filled()
        const taps = spyOn(bar, "rightButton")
        mouseClick(button)
        compare(taps.count, 1)
        compare(page.subscribed, false)
        filled()
        page.subscribed = true
        outlined()
        page.subscribed = false
        filled()
        // Without the flag the button is not there.
        bar.showRightButton = false
        verify(!button.visible)
    }

    function test_todoBarButtons() {
        const bar = makeBar("TodoNavigationBar", { title: "Finish the module", showRightButton: true })
        const edits = spyOn(bar, "rightButton")
        const deletes = spyOn(bar, "deletetButton")
        const backs = spyOn(bar, "leftButton")
        const edit = findChild(bar, "editButton")
        const remove = findChild(bar, "deleteButton")
        tryVerify(() => Math.abs(rightOf(remove, bar) - (390 - 16)) < 0.5)
        // Edit first, then delete, 20 apart.
        compare(leftOf(remove, bar) - rightOf(edit, bar), 20)
        mouseClick(edit)
        mouseClick(remove)
        mouseClick(remove)
        mouseClick(findChild(bar, "backButton"))
        compare(edits.count, 1)
        compare(deletes.count, 2)
        compare(backs.count, 1)
        // The rule under the row.
        const rule = findChild(bar, "rule")
        compare(rule.height, 1)
        verify(Qt.colorEqual(rule.color, Theme.neutrals001))
        bar.showRightButton = false
        verify(!findChild(bar, "todoButtons").visible)
    }

    // The whole row of the event bar is its back button.
    function test_eventBarRowIsTheBackButton() {
        const bar = makeBar("EventNavigationBar", { title: "Town hall" })
        const backs = spyOn(bar, "leftButton")
        const row = findChild(bar, "backButton")
        tryVerify(() => Math.abs(rightOf(row, bar) - (390 - 16)) < 0.5)
        mouseClick(row, row.width - 4, row.height / 2)
        mouseClick(findChild(bar, "title"))
        compare(backs.count, 2)
        compare(findChild(bar, "title").text, "Town hall")
    }

    // A title takes the width it needs; a long one takes one line and is cut before the buttons.
    function test_titles_data() {
        const rows = []
        for (const kind of ["NavigationBar", "TodoNavigationBar", "LearningPathNavigationBar",
                            "TopicLandingNavigationView", "EventNavigationBar"]) {
            rows.push({ tag: kind + " short", kind: kind, title: "Test", cut: false })
            rows.push({ tag: kind + " long", kind: kind, cut: true,
                        title: "A very long course title that cannot possibly fit on one line of the bar" })
        }
        return rows
    }
    function test_titles(data) {
        const fields = { title: data.title }
        if (data.kind !== "EventNavigationBar")
            fields.showRightButton = true
        const bar = makeBar(data.kind, fields)
        const title = findChild(bar, "title")
        compare(title.text, data.title)
        compare(title.lineCount, 1)
        tryCompare(title, "truncated", data.cut)
        if (!data.cut)
            verify(title.width >= title.implicitWidth && title.width < title.implicitWidth + 1)
        const next = findChild(bar, "spacer")
        verify(rightOf(title, bar) <= leftOf(next, bar) + 0.5)
        verify(rightOf(title, bar) <= 390 - 16)
    }

    // The leaderboard's fixed title is not limited to one line.
    function test_leaderBoardTitle() {
        const board = makeBar("LeaderBoardNavigationBar")
        const fixed = findChild(board, "title")
        compare(fixed.text, qsTrId("leaderboard"))
        board.width = 90
        tryVerify(() => fixed.lineCount > 1 || fixed.implicitWidth <= fixed.width)
        verify(!fixed.truncated)
        const backs = spyOn(board, "leftButton")
        mouseClick(findChild(board, "backButton"))
        compare(backs.count, 1)
    }
}
