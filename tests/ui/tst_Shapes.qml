import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "Shapes"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component {
        id: cornerComponent
        Rectangle {
            property alias shape: shape
            width: 100
            height: 60
            color: "white"
            RoundedCorner {
                id: shape
                anchors.fill: parent
                color: "#ff0000"
            }
        }
    }

    Component {
        id: lineComponent
        Rectangle {
            width: 10
            height: 40
            color: "white"
            Line {
                x: 1
                width: 1
                height: 40
                color: "black"
                lineWidth: 2
            }
        }
    }

    function isRed(image, x, y) {
        const c = ItemGrabber.pixel(image, x, y)
        return c.r > 0.9 && c.g < 0.1
    }

    function test_corners_data() {
        return [
            { tag: "top corners", radius: 20, corners: ShapePaths.TopLeft | ShapePaths.TopRight,
              filled: [false, false, true, true] },
            { tag: "every corner", radius: 20, corners: ShapePaths.AllCorners, filled: [false, false, false, false] },
            { tag: "radius 0", radius: 0, corners: ShapePaths.AllCorners, filled: [true, true, true, true] },
            { tag: "no corners", radius: 20, corners: 0, filled: [true, true, true, true] },
            { tag: "default radius", radius: Infinity, corners: ShapePaths.BottomLeft,
              filled: [true, true, false, true] },
        ]
    }

    function test_corners(data) {
        const host = createTemporaryObject(cornerComponent, testCase)
        host.shape.radius = data.radius
        host.shape.corners = data.corners
        const image = ItemGrabber.grab(host)
        const probes = [[2, 2], [97, 2], [2, 57], [97, 57]]
        for (let i = 0; i < probes.length; ++i)
            compare(isRed(image, probes[i][0], probes[i][1]), data.filled[i], "corner " + i)
        verify(isRed(image, 50, 30))
    }

    function test_lineIsDrawnAtTheLeftEdgeOfItsFrame() {
        const host = createTemporaryObject(lineComponent, testCase)
        const image = ItemGrabber.grab(host)
        verify(ItemGrabber.pixel(image, 1, 20).r < 0.5)
        verify(ItemGrabber.pixel(image, 1, 1).r < 0.5)
        verify(ItemGrabber.pixel(image, 1, 38).r < 0.5)
        verify(ItemGrabber.pixel(image, 5, 20).r > 0.9)
    }
}
