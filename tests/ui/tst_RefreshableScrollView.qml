import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "RefreshableScrollView"
    when: windowShown
    visible: true
    width: 390
    height: 600

    property var pendingDone
    property int refreshes: 0

    Component {
        id: scrollView
        ZvRefreshableScrollView {
            width: 390
            height: 500
            onRefresh: function(done) {
                testCase.refreshes++
                testCase.pendingDone = done
            }
            Column {
                width: parent.width
                Repeater {
                    model: 30
                    Rectangle { width: 390; height: 40; color: index % 2 ? "white" : "#eeeeee" }
                }
            }
        }
    }

    function init() {
        refreshes = 0
        pendingDone = undefined
    }

    function pull(view, distance) {
        view.flickable.contentY = -distance
    }

    function test_aPullBeyondTheThresholdPrimesAndTheReturnRefreshes() {
        const view = createTemporaryObject(scrollView, testCase)
        const spinner = findChild(view, "spinner")
        verify(!spinner.visible)
        pull(view, 51)
        // Primed: the spinner shows, standing still.
        tryVerify(() => !view.controller.hidesWhenStopped)
        verify(spinner.visible)
        verify(!spinner.running)
        compare(refreshes, 0)
        pull(view, 0)
        tryCompare(testCase, "refreshes", 1)
        verify(view.controller.isAnimating)
        tryCompare(findChild(view, "content"), "y", 50)
        compare(findChild(view, "band").y, 0)
        // Pulls while loading change nothing.
        pull(view, 80)
        pull(view, 0)
        wait(50)
        compare(refreshes, 1)
        // Done ends it: the content and the band move back up.
        pendingDone()
        tryVerify(() => !view.controller.isAnimating)
        tryCompare(findChild(view, "content"), "y", 0)
        tryCompare(findChild(view, "band"), "y", -50)
    }

    function test_exactlyTheThresholdChangesNothing() {
        const view = createTemporaryObject(scrollView, testCase)
        pull(view, 50)
        wait(50)
        verify(view.controller.hidesWhenStopped)
        pull(view, 0)
        wait(50)
        compare(refreshes, 0)
    }

    function test_aRealDragDownAndBack() {
        const view = createTemporaryObject(scrollView, testCase)
        mousePress(view, 195, 100)
        for (let y = 110; y <= 300; y += 10)
            mouseMove(view, 195, y)
        tryVerify(() => !view.controller.hidesWhenStopped)
        mouseRelease(view, 195, 300)
        tryCompare(testCase, "refreshes", 1, 5000)
        pendingDone()
    }
}
