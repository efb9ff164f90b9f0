import QtQuick
import QtTest
import Velmora

// A to-do card's kind icon is painted once per name, size and tint and drawn from that one image: it
// shows the very pixels the picture drawn from its shapes shows, and follows its name and tint.
TestCase {
    id: testCase
    name: "TodoKindIcon"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: pairComponent
        Rectangle {
            property alias name: shapes.name
            property alias tint: shapes.tint
            property alias icon: icon
            width: 60
            height: 30
            color: "white"
            AssetImage {
                id: shapes
                x: 5
                y: 5
                width: 20
                height: 20
                template: true
            }
            TodoKindIcon {
                id: icon
                x: 35
                y: 5
                width: 20
                height: 20
                name: shapes.name
                tint: shapes.tint
            }
        }
    }

    // The pixels where the two pictures differ (by more than `levels` of 255 in a channel).
    function differences(image, levels) {
        const apart = levels === undefined ? 0 : levels / 255
        let found = []
        for (let y = 0; y < 30; ++y) {
            for (let x = 0; x < 30; ++x) {
                const shape = ItemGrabber.pixel(image, x, y)
                const painted = ItemGrabber.pixel(image, x + 30, y)
                const far = apart === 0 ? !Qt.colorEqual(shape, painted)
                                        : Math.abs(shape.r - painted.r) > apart + 1e-6
                                          || Math.abs(shape.g - painted.g) > apart + 1e-6
                                          || Math.abs(shape.b - painted.b) > apart + 1e-6
                                          || Math.abs(shape.a - painted.a) > apart + 1e-6
                if (far)
                    found.push(x + "," + y + ": " + shape + " against " + painted)
            }
        }
        return found
    }

    function drawn(image, left) {
        let count = 0
        for (let y = 0; y < 30; ++y)
            for (let x = left; x < left + 30; ++x)
                if (!Qt.colorEqual(ItemGrabber.pixel(image, x, y), "white"))
                    ++count
        return count
    }

    // Every kind a card shows, and the options mark (drawn with arcs), in the card's tint and in another.
    function test_theSamePixelsAsTheShapes_data() {
        let rows = []
        for (const name of ["todoActivity", "todoCourse", "todoEvent", "todoSnippet", "todoSession",
                            "todoAsssignment", "morevert"]) {
            rows.push({ tag: name, name: name, tint: Theme.neutrals700 })
            rows.push({ tag: name + " red", name: name, tint: "#d03030" })
        }
        return rows
    }

    function test_theSamePixelsAsTheShapes(data) {
        const pair = createTemporaryObject(pairComponent, testCase, { name: data.name, tint: data.tint })
        verify(ArtBook.has(data.name))
        waitForRendering(pair)
        const image = ItemGrabber.grab(pair)
        verify(image !== null)
        const found = differences(image)
        compare(found.length, 0, found.slice(0, 5).join("; "))
        // Drawn at all: not two empty squares alike.
        verify(drawn(image, 30) > 20)
    }

    // The learning-path chip's picture, a stroke with a fill over it in one colour: the shapes blend
    // each layer on its own, the painter both in one picture, so edge pixels may round a level apart.
    function test_theChipPictureWithinALevel_data() {
        return [{ tag: "card's tint", tint: Theme.neutrals700 }, { tag: "red", tint: "#d03030" }]
    }

    function test_theChipPictureWithinALevel(data) {
        const pair = createTemporaryObject(pairComponent, testCase, { name: "learningTodoIcon", tint: data.tint })
        waitForRendering(pair)
        const image = ItemGrabber.grab(pair)
        const found = differences(image, 1)
        compare(found.length, 0, found.slice(0, 5).join("; "))
        verify(drawn(image, 30) > 20)
    }

    function test_followsItsNameAndTint() {
        const pair = createTemporaryObject(pairComponent, testCase, { name: "todoCourse", tint: "#ff0000" })
        waitForRendering(pair)
        pair.name = "todoEvent"
        pair.tint = "#0000ff"
        waitForRendering(pair)
        const image = ItemGrabber.grab(pair)
        const found = differences(image)
        compare(found.length, 0, found.slice(0, 5).join("; "))
    }

    function test_anUnknownNameDrawsNothing() {
        const pair = createTemporaryObject(pairComponent, testCase, { name: "noSuchPicture", tint: "#000000" })
        waitForRendering(pair)
        compare(drawn(ItemGrabber.grab(pair), 30), 0)
    }
}
