import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "LanguageScreens"
    when: windowShown
    visible: true
    width: 390
    height: 700

    Component { id: host; LocalizationViewModel {} }
    Component { id: listingComponent; LanguageListing {} }
    Component { id: card; LanguageListingView { width: 390; height: 700 } }
    Component { id: empty; NoTodoDataView { width: 390; height: 300 } }
    Component { id: overlay; LanguageListingMainView { width: 390; height: 700 } }

    readonly property var three: [{ code: "en", name: "English" }, { code: "es", name: "Español" },
                                  { code: "hi", name: "हिन्दी" }]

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

    function makeCard(languages) {
        const hostModel = createTemporaryObject(host, testCase)
        const listing = createTemporaryObject(listingComponent, testCase, { hostViewModel: hostModel })
        const view = createTemporaryObject(card, testCase, { listing: listing, languageData: languages })
        return { host: hostModel, listing: listing, view: view }
    }

    function cleanup() { StoredDefaults.remove("currentLanguage") }

    function test_theCard() {
        const scene = makeCard(three)
        const view = scene.view
        compare(findChild(view, "title").text, qsTrId("selectLanguage"))
        compare(findChild(view, "title").font.pixelSize, 18)
        compare(findChild(view, "title").font.bold, true)
        const texts = collect(view, "rowText").map(text => text.text)
        compare(texts, ["EN-English", "ES-Español", "HI-हिन्दी"])
        // The title's separator, then one under each row but the last.
        compare(collect(view, "separator").filter(line => line.parent.visible).length, 3)
        // The card sits at the bottom over a dimmed backdrop.
        const cardItem = findChild(view, "card")
        compare(cardItem.y + cardItem.height, view.height)
        const backdrop = findChild(view, "backdrop")
        verify(Qt.colorEqual(backdrop.color, Theme.base1))
        compare(backdrop.opacity, 0.7)
        // Only the top corners are rounded.
        const background = findChild(view, "cardBackground")
        compare(background.corners, ShapePaths.TopLeft | ShapePaths.TopRight)
        const image = ItemGrabber.grab(background)
        verify(ItemGrabber.pixel(image, 1, 1).a < 0.1)
        verify(ItemGrabber.pixel(image, 1, ItemGrabber.height(image) - 2).a > 0.9)
    }

    function test_oneLanguageHasNoSeparatorBelowIt() {
        const scene = makeCard([{ code: "hi", name: "Hindi" }])
        compare(collect(scene.view, "rowText")[0].text, "HI-Hindi")
        compare(collect(scene.view, "separator").filter(line => line.parent.visible).length, 1)
    }

    function test_tappingTheStoredLanguageOnlyMarksIt() {
        StoredDefaults.setText("currentLanguage", "es")
        const scene = makeCard(three)
        const rows = collect(scene.view, "rowText")
        const top = (item) => item.mapToItem(scene.view, 0, 0).y
        tryVerify(() => top(rows[0]) < top(rows[1]) && top(rows[1]) < top(rows[2]))
        mouseClick(rows[1])
        compare(scene.host.selectedText, "ES")
        verify(!scene.listing.isChagesUpdated)
    }

    function test_aDownwardDragCloses() {
        const scene = makeCard(three)
        scene.host.showList = true
        mouseDrag(scene.view, 195, 650, 0, -40)
        verify(scene.host.showList)
        mouseDrag(scene.view, 195, 600, 0, 40)
        verify(!scene.host.showList)
    }

    function test_theEmptyView() {
        const view = createTemporaryObject(empty, testCase)
        compare(findChild(view, "message").text, qsTrId("noCoursesFound"))
        verify(Qt.colorEqual(view.color, Theme.base0))
    }

    // Without an answer (nothing listens on the test's API port) the overlay leaves its spinner for
    // the error screen, whose retry loads again.
    function test_aFailedLoadShowsTheErrorScreenWithRetry() {
        const view = createTemporaryObject(overlay, testCase)
        compare(view.listing.shown, LanguageListing.Loading)
        compare(findChild(view, "loading").active, true)
        tryCompare(view.listing, "shown", LanguageListing.Failed, 10000)
        compare(findChild(view, "loading").active, false)
        const failed = findChild(view, "failed")
        compare(failed.active, true)
        const retry = findChild(failed.item, "retryButton")
        verify(retry.visible)
        const changes = createTemporaryObject(spyComponent, testCase, { target: view.listing, signalName: "shownChanged" })
        mouseClick(retry)
        changes.wait(10000)
        compare(view.listing.shown, LanguageListing.Failed)
    }
    Component { id: spyComponent; SignalSpy {} }
}
