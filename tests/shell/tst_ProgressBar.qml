import QtQuick
import QtTest
import Velmora

// The progress bar as drawn: a faint track across the width and a fill from the left that follows
// the value, never past the track.
TestCase {
    id: testCase
    name: "ProgressBar"
    when: windowShown
    visible: true
    width: 390
    height: 200

    Component { id: barComponent; ProgressBarView { width: 200 } }

    function test_fillFollowsTheValue_data() {
        return [
            { tag: "0: only the track", value: 0, fill: 0 },
            { tag: "0.5: the leading half", value: 0.5, fill: 100 },
            { tag: "1: the whole track", value: 1, fill: 200 },
            { tag: "2: the whole track and no more", value: 2, fill: 200 }
        ]
    }
    function test_fillFollowsTheValue(data) {
        const bar = createTemporaryObject(barComponent, testCase, { value: data.value })
        const fill = findChild(bar, "fill")
        tryCompare(fill, "width", data.fill)
        compare(bar.height, 5)
        // The track: the faint neutral at 30 % across the whole width.
        const track = findChild(bar, "track")
        compare(track.width, 200)
        compare(track.opacity, 0.3)
        verify(Qt.colorEqual(track.color, Theme.neutrals100))
        const image = ItemGrabber.grab(bar)
        compare(ItemGrabber.width(image), 200)
        const fillColor = Theme.neutrals700
        // Left end, middle of the fill, and just past its end.
        for (const x of [1, 50, 99, 101, 150, 198]) {
            const pixel = ItemGrabber.pixel(image, x, 2)
            if (x < data.fill)
                verify(Qt.colorEqual(pixel, fillColor), "fill at " + x + ": " + pixel)
            else
                verify(!Qt.colorEqual(pixel, fillColor), "track at " + x + ": " + pixel)
        }
    }

    // Without width nothing is drawn; the first width the bar is given draws the fill in place.
    function test_noWidthDrawsNothing() {
        const bar = createTemporaryObject(barComponent, testCase, { value: 2, width: 0 })
        const fill = findChild(bar, "fill")
        compare(fill.width, 0)
        compare(findChild(bar, "track").width, 0)
        bar.value = 0.5
        compare(fill.width, 0)
        bar.width = 200
        compare(fill.width, 100)
        // From then on changes move.
        tryVerify(() => bar.moves)
        bar.value = 1
        verify(fill.width < 200)
        tryCompare(fill, "width", 200)
    }

    // A new value moves the fill's end over a linear animation, not at once.
    function test_changesAnimateLinearly() {
        const bar = createTemporaryObject(barComponent, testCase, { value: 0.2 })
        const fill = findChild(bar, "fill")
        tryCompare(fill, "width", 40)
        tryVerify(() => bar.moves)
        bar.value = 0.8
        verify(fill.width < 160)
        tryVerify(() => fill.width > 40 && fill.width < 160)
        tryCompare(fill, "width", 160)
        // A wider track moves the end as well.
        bar.width = 300
        tryCompare(fill, "width", 240)
    }
}
