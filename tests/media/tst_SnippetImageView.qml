import QtQuick
import QtTest
import Velmora

// The picture viewer on screen: what shows for none, one and several pictures, the page it opens on,
// swipes written back, the back button, each page's own zoom, and the capture guard's switch.
TestCase {
    id: testCase
    name: "SnippetImageView"
    when: windowShown
    visible: true
    width: 390
    height: 844

    Component {
        id: viewerComponent
        SnippetImageView {
            width: 390
            height: 844
        }
    }
    SignalSpy {
        id: dismissSpy
        signalName: "dismiss"
    }

    // Addresses nobody answers (the port is closed): each page shows its placeholder but is still a page.
    function materials(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ materialUrl: "https://127.0.0.1:1/picture-" + i + ".png" })
        return list
    }
    function open(properties) {
        const viewer = createTemporaryObject(viewerComponent, testCase, properties)
        verify(viewer)
        waitForRendering(viewer)
        return viewer
    }
    // Where the page shows inside the pager (0 when it is the one on screen).
    function pageX(viewer, index) {
        const page = findChild(viewer, "page" + index)
        return page.mapToItem(viewer.pager, 0, 0).x
    }

    function cleanup() {
        StoredDefaults.remove("preventScreenshotScreenrecord")
        dismissSpy.target = null
    }

    function test_indicators_data() {
        return [
            { tag: "no pictures", count: 0, indicators: false },
            { tag: "one picture", count: 1, indicators: false },
            { tag: "two pictures", count: 2, indicators: true },
            { tag: "five pictures", count: 5, indicators: true },
        ]
    }
    function test_indicators(data) {
        const viewer = open({ materials: materials(data.count) })
        compare(viewer.pager.count, data.count)
        verify(findChild(viewer, "backButton").visible)
        verify(findChild(viewer, "divider").visible)
        compare(findChild(viewer, "divider").height, 1)
        compare(findChild(viewer, "imageCount").visible, data.indicators)
        compare(findChild(viewer, "pagingDots").visible, data.indicators)
        if (data.indicators) {
            compare(findChild(viewer, "countLabel").text, "1 / " + data.count)
            compare(findChild(viewer, "pagingDots").children.length - 1, data.count)
        }
    }

    function test_startingValues() {
        const viewer = open({})
        compare(viewer.count, 0)
        compare(viewer.currentPage, 0)
        compare(viewer.scale, 1)
        compare(viewer.previousScale, 1)
        compare(viewer.zoomAnchor, Qt.point(0.5, 0.5))
        const page = open({ materials: materials(1) })
        compare(findChild(page, "page0").controller.zoomScale, 1)
    }

    function test_opensOnTheGivenPage() {
        const viewer = open({ materials: materials(3), currentPage: 2 })
        compare(viewer.currentPage, 2)
        compare(viewer.pager.currentIndex, 2)
        tryCompare(viewer.pager.contentItem, "moving", false)
        compare(pageX(viewer, 2), 0)
        compare(findChild(viewer, "countLabel").text, "3 / 3")
        const dots = findChild(viewer, "pagingDots")
        verify(Qt.colorEqual(dots.children[2].color, Theme.primary))
        verify(Qt.colorEqual(dots.children[0].color, Theme.neutrals200))
    }

    function test_aSwipeIsWrittenBack() {
        const viewer = open({ materials: materials(3) })
        const pager = viewer.pager
        mouseDrag(pager, 300, 200, -250, 0)
        tryCompare(viewer, "currentPage", 1)
        tryCompare(pager.contentItem, "moving", false)
        compare(pageX(viewer, 1), 0)
        compare(findChild(viewer, "countLabel").text, "2 / 3")
        const dots = findChild(viewer, "pagingDots")
        verify(Qt.colorEqual(dots.children[1].color, Theme.primary))
        verify(Qt.colorEqual(dots.children[0].color, Theme.neutrals200))
    }

    function test_thePresenterMayTurnThePage() {
        const viewer = open({ materials: materials(3) })
        viewer.currentPage = 2
        compare(viewer.pager.currentIndex, 2)
        compare(findChild(viewer, "countLabel").text, "3 / 3")
        tryVerify(function() { return pageX(viewer, 2) === 0 }, 2000, "the third page slides into view")
    }

    function test_backClosesOnAnyPageAndKeepsTheIndex() {
        const viewer = open({ materials: materials(3), currentPage: 1 })
        dismissSpy.target = viewer
        dismissSpy.clear()
        mouseClick(findChild(viewer, "backButton"))
        compare(dismissSpy.count, 1)
        compare(viewer.currentPage, 1)
    }

    function test_eachPageHasItsAddress() {
        // A missing or unreadable address still makes a (blank) page.
        const list = [{ materialUrl: "https://127.0.0.1:1/a.png" }, {}, { materialUrl: "https://bad host/x.png" }]
        const viewer = open({ materials: list })
        compare(viewer.pager.count, 3)
        const sources = []
        for (let i = 0; i < 3; ++i)
            sources.push(findChild(findChild(viewer, "page" + i), "snippetPicture").source.toString())
        compare(sources, ["https://127.0.0.1:1/a.png", "", ""])
        compare(findChild(viewer, "countLabel").text, "1 / 3")
    }

    function test_eachPageKeepsItsOwnZoom() {
        const viewer = open({ materials: materials(3) })
        const first = findChild(viewer, "page0")
        const second = findChild(viewer, "page1")
        // A plain wheel does not zoom; Ctrl+wheel does, around the pointer.
        mouseWheel(first, 100, 100, 0, 480, Qt.NoButton, Qt.NoModifier)
        compare(first.controller.zoomScale, 1)
        mouseWheel(first, 100, 100, 0, 480, Qt.NoButton, Qt.ControlModifier)
        compare(first.controller.zoomScale, 2)
        verify(first.zoomed)
        // A zoomed page takes drags for panning, not for turning the page.
        verify(!viewer.pager.interactive)
        const beforeX = first.controller.contentOffset.x
        const beforeY = first.controller.contentOffset.y
        mouseDrag(first, 200, 200, -60, -40)
        verify(first.controller.contentOffset.x > beforeX)
        verify(first.controller.contentOffset.y > beforeY)
        compare(viewer.currentPage, 0)

        viewer.currentPage = 1
        tryCompare(viewer.pager.contentItem, "moving", false)
        compare(second.controller.zoomScale, 1)
        verify(viewer.pager.interactive)
        viewer.currentPage = 0
        tryCompare(viewer.pager.contentItem, "moving", false)
        compare(first.controller.zoomScale, 2)
        // The zoomed picture is drawn larger: the hosted content is scaled.
        const hosted = findChild(first, "hosted")
        compare(hosted.transform[0].xScale, 2)
    }

    // Two fingers spreading zoom the page; pinching far in settles back at the fitted size.
    function test_pinchZoomsThePage() {
        const viewer = open({ materials: materials(2) })
        const page = findChild(viewer, "page0")
        const y = page.height / 2
        let touch = touchEvent(page)
        touch.press(0, page, 150, y).press(1, page, 240, y).commit()
        for (let step = 1; step <= 10; ++step) {
            touch.move(0, page, 150 - step * 12, y).move(1, page, 240 + step * 12, y).commit()
            wait(10)
        }
        verify(page.controller.zooming)
        touch.release(0, page, 30, y).release(1, page, 360, y).commit()
        tryCompare(page.controller, "zooming", false)
        verify(page.controller.zoomScale > 1.5, "zoom " + page.controller.zoomScale)
        verify(page.controller.zoomScale <= 20)
        verify(!viewer.pager.interactive)

        touch = touchEvent(page)
        touch.press(0, page, 20, y).press(1, page, 370, y).commit()
        for (let step = 1; step <= 10; ++step) {
            touch.move(0, page, 20 + step * 16, y).move(1, page, 370 - step * 16, y).commit()
            wait(10)
        }
        touch.release(0, page, 180, y).release(1, page, 210, y).commit()
        tryCompare(page.controller, "zooming", false)
        compare(page.controller.zoomScale, 1)
        verify(viewer.pager.interactive)
    }

    function test_theCaptureGuardFollowsTheStoredSwitch_data() {
        return [
            { tag: "absent", stored: undefined, protect: false },
            { tag: "false", stored: false, protect: false },
            { tag: "true", stored: true, protect: true },
        ]
    }
    function test_theCaptureGuardFollowsTheStoredSwitch(data) {
        if (data.stored !== undefined)
            StoredDefaults.setBool("preventScreenshotScreenrecord", data.stored)
        const viewer = open({ materials: materials(2) })
        const area = findChild(viewer, "imageArea")
        compare(area.protect, data.protect)
        compare(area.isAlertNeeded, true)
        // Only the pages and the dots are guarded; the top bar and the divider are outside.
        verify(isInside(viewer.pager, area))
        verify(isInside(findChild(viewer, "pagingDots"), area))
        verify(!isInside(findChild(viewer, "navigationBar"), area))
        verify(!isInside(findChild(viewer, "divider"), area))
    }
    function isInside(item, ancestor) {
        for (let p = item.parent; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }

    function test_rendersTheCounterAndDots() {
        const viewer = open({ materials: materials(3), currentPage: 1 })
        tryCompare(viewer.pager.contentItem, "moving", false)
        const image = ItemGrabber.grab(viewer)
        verify(ItemGrabber.width(image) === 390)
        const dots = findChild(viewer, "pagingDots")
        for (let i = 0; i < 3; ++i) {
            const centre = dots.children[i].mapToItem(viewer, 4, 4)
            const pixel = ItemGrabber.pixel(image, Math.round(centre.x), Math.round(centre.y))
            verify(Qt.colorEqual(pixel, i === 1 ? Theme.primary : Theme.neutrals200),
                   "dot " + i + " is " + pixel)
        }
        // The counter's capsule, left of its text.
        const count = findChild(viewer, "imageCount")
        const inside = count.mapToItem(viewer, 3, count.height / 2)
        const capsule = ItemGrabber.pixel(image, Math.round(inside.x), Math.round(inside.y))
        verify(capsule.r < 0.5 && capsule.g < 0.5 && capsule.b < 0.5, "capsule is " + capsule)
    }
}
