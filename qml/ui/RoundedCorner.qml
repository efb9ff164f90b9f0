import QtQuick
import QtQuick.Shapes
import Velmora

// A rectangle with only the chosen corners rounded: the background of cards, sheets and badges whose
// corners are not all alike. The default radius rounds the chosen corners as far as the size allows.
Shape {
    id: root

    property real radius: Infinity
    property int corners: ShapePaths.AllCorners
    property color color: "transparent"
    property color strokeColor: "transparent"
    property real strokeWidth: 0

    ShapePath {
        fillColor: root.color
        strokeColor: root.strokeWidth > 0 ? root.strokeColor : "transparent"
        strokeWidth: root.strokeWidth
        PathSvg {
            path: ShapePaths.roundedCornerPath(root.width, root.height, root.radius, root.corners)
        }
    }
}
