import QtQuick
import QtTest
import Velmora

// The strips drawn offscreen: the plain strip marks the selection by colour alone; the feature strips
// draw their member's look (bar, colours, background, a fixed or scrolling row) and report taps.
TestCase {
    id: testCase
    name: "CategoryStrips"
    when: windowShown
    visible: true
    width: 390
    height: 200

    Component { id: topicSelection; TopicCategorySelector {} }
    Component { id: searchSelection; GlobalSearchCategorySelector {} }
    Component {
        id: plainStrip
        CommonCategorySelector { width: 390 }
    }
    Component {
        id: featureStrip
        FeatureCategoryStrip { width: 390 }
    }
    Component {
        id: searchStrip
        GlobalSearchCategorySelectorView { width: 390 }
    }

    function tabs(strip) {
        const found = []
        for (let i = 0; ; ++i) {
            const tab = findChild(strip, "tab" + i)
            if (!tab)
                return found
            found.push(tab)
        }
    }
    function pressAt(item) {
        mouseClick(item, item.width / 2, item.height / 2)
    }

    function test_thePlainStripMarksByColourAlone() {
        const selection = createTemporaryObject(topicSelection, testCase)
        const strip = createTemporaryObject(plainStrip, testCase, { categories: selection.categories })
        const shown = tabs(strip)
        compare(shown.length, 6)
        verify(!findChild(strip, "bar"))
        verify(Qt.colorEqual(shown[0].color, Theme.named("neutralsBase1")))
        verify(Qt.colorEqual(shown[1].color, Theme.named("neutrals500")))
        compare(shown[0].font.pixelSize, TextStyle.contentSemiBold16.pixelSize)
        compare(shown[0].font.weight, TextStyle.contentSemiBold16.weight)
        // 16 points on every side, 20 between the titles.
        compare(shown[0].x, 16)
        compare(shown[0].y, 16)
        compare(shown[1].x - (shown[0].x + shown[0].width), 20)
        pressAt(shown[2])
        compare(selection.categories.currentIndex, 2)
        verify(Qt.colorEqual(shown[2].color, Theme.named("neutralsBase1")))
        verify(Qt.colorEqual(shown[0].color, Theme.named("neutrals500")))
    }

    function test_aFeatureStripDrawsItsMember_data() {
        return [
            { tag: "topic", member: CategoryStripLook.Topic, scrolls: true, selected: "primary",
              other: "neutrals500", barOther: "base0", background: "base0" },
            { tag: "global search", member: CategoryStripLook.GlobalSearch, scrolls: true,
              selected: "primary", other: "neutrals500", barOther: "base0", background: "base0" },
            { tag: "my course", member: CategoryStripLook.MyCourse, scrolls: false, selected: "textSelected",
              other: "unselectedColor", barOther: "feedColor", background: "feedColor" },
        ]
    }
    function test_aFeatureStripDrawsItsMember(data) {
        const selection = createTemporaryObject(topicSelection, testCase)
        // Wide enough for the fixed row's six titles.
        const strip = createTemporaryObject(featureStrip, testCase,
                                            { categories: selection.categories, member: data.member,
                                              width: 1000 })
        const look = strip.look
        const shown = tabs(strip)
        compare(shown.length, 6)
        const title = (i) => findChild(shown[i], "title")
        const bar = (i) => findChild(shown[i], "bar")
        verify(Qt.colorEqual(title(0).color, Theme.named(data.selected)))
        verify(Qt.colorEqual(title(1).color, Theme.named(data.other)))
        verify(Qt.colorEqual(bar(0).color, Theme.named(data.selected)))
        verify(Qt.colorEqual(bar(1).color, Theme.named(data.barOther)))
        compare(bar(1).width, shown[1].width)
        compare(bar(1).height, 5)
        if (data.scrolls) {
            // Each item keeps its natural width.
            compare(shown[1].width, title(1).width + 2 * look.itemHorizontalPadding)
        } else {
            // A fixed row shares the width: the last item ends at the row's padding.
            const last = shown[5]
            tryVerify(() => Math.abs(last.mapToItem(strip, last.width, 0).x - (1000 - look.rowPadding)) < 1)
            // Each item its natural width and the same share of the room left.
            fuzzyCompare(shown[0].width - shown[0].implicitWidth, shown[5].width - shown[5].implicitWidth, 0.5)
        }
        const spy = createTemporaryObject(tapSpy, testCase, { target: strip })
        pressAt(title(1))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 1)
    }
    Component { id: tapSpy; SignalSpy { signalName: "tapped" } }

    function test_theSearchStripFromTheKeyboard() {
        const selection = createTemporaryObject(searchSelection, testCase)
        const strip = createTemporaryObject(searchStrip, testCase, { selector: selection })
        compare(tabs(strip).length, 7)
        compare(selection.selectedCategory, "all")
        strip.forceActiveFocus()
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(selection.selectedCategory, "event")
        keyClick(Qt.Key_Left)
        compare(selection.selectedCategory, "topics")
        pressAt(findChild(tabs(strip)[4], "title"))
        compare(selection.selectedCategory, "learningPath")
        compare(strip.Accessible.name, qsTrId("globalSearchTabs"))
    }
}
