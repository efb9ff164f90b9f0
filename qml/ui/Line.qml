import QtQuick
import QtQuick.Shapes
import Velmora

// A vertical line along the left edge of its frame, as long as the frame is high. Screens stroke it
// (solid or dashed) and give it the size they need.
Shape {
    id: root

    property color color: Theme.neutrals100
    property real lineWidth: 1
    // Dash and gap lengths in units of the line width; empty for a solid line.
    property var dashPattern: []

    ShapePath {
        strokeColor: root.color
        strokeWidth: root.lineWidth
        fillColor: "transparent"
        strokeStyle: root.dashPattern.length > 0 ? ShapePath.DashLine : ShapePath.SolidLine
        dashPattern: root.dashPattern.length > 0 ? root.dashPattern : [4, 2]
        capStyle: ShapePath.FlatCap
        PathSvg {
            path: ShapePaths.linePath(root.width, root.height)
        }
    }
}
