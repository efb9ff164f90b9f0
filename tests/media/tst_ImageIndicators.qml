import QtQuick
import QtTest
import Velmora

// The page counter and the paging dots on their own.
TestCase {
    id: testCase
    name: "ImageIndicators"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component { id: countComponent; ImageCountView {} }
    Component { id: dotsComponent; ImagePagingDots {} }

    function test_theCounterCountsFromOne_data() {
        return [
            { tag: "first of two", current: 0, total: 2, text: "1 / 2" },
            { tag: "second of five", current: 1, total: 5, text: "2 / 5" },
            { tag: "last of ten", current: 9, total: 10, text: "10 / 10" },
        ]
    }
    function test_theCounterCountsFromOne(data) {
        const view = createTemporaryObject(countComponent, testCase,
                                           { currentCount: data.current, totalCount: data.total })
        const label = findChild(view, "countLabel")
        compare(label.text, data.text)
        verify(Qt.colorEqual(label.color, "white"))
        compare(label.font.pixelSize, 12)
        // 6 points either side of the text, 4 above and below, on the capsule.
        compare(view.width, label.implicitWidth + 12)
        compare(view.height, label.implicitHeight + 8)
        verify(Qt.colorEqual(view.color, Theme.base1Blur))
        compare(view.radius, view.height / 2)
    }

    function test_theCounterFollowsThePage() {
        const view = createTemporaryObject(countComponent, testCase, { currentCount: 0, totalCount: 3 })
        view.currentCount = 2
        compare(findChild(view, "countLabel").text, "3 / 3")
        const image = ItemGrabber.grab(view)
        // White text is drawn somewhere on the dark capsule.
        let light = 0
        for (let x = 0; x < ItemGrabber.width(image); ++x) {
            if (ItemGrabber.pixel(image, x, Math.round(view.height / 2)).r > 0.8)
                ++light
        }
        verify(light > 0)
    }

    function test_oneDotPerPicture_data() {
        return [
            { tag: "none", total: 0, current: 0 },
            { tag: "two, first", total: 2, current: 0 },
            { tag: "five, fourth", total: 5, current: 3 },
            { tag: "current out of range", total: 3, current: 7 },
        ]
    }
    function test_oneDotPerPicture(data) {
        const dots = createTemporaryObject(dotsComponent, testCase,
                                           { totalCount: data.total, currentPage: data.current })
        // The Repeater is a child too.
        compare(dots.children.length - 1, data.total)
        compare(dots.width, data.total > 0 ? data.total * 8 + (data.total - 1) * 8 : 0)
        if (data.total === 0)
            return
        const image = ItemGrabber.grab(dots)
        for (let i = 0; i < data.total; ++i) {
            const dot = dots.children[i]
            compare(dot.width, 8)
            compare(dot.height, 8)
            compare(dot.x, i * 16)
            const expected = i === data.current ? Theme.primary : Theme.neutrals200
            verify(Qt.colorEqual(dot.color, expected))
            verify(Qt.colorEqual(ItemGrabber.pixel(image, i * 16 + 4, 4), expected), "dot " + i)
        }
    }
}
