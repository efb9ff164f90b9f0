import QtQuick
import QtQuick.Shapes
import Velmora

// The rank badge's hexagon, filled with `color`, its outline from LeaderBoardKit.hexagonPath().
Shape {
    id: root

    property color color: Theme.leaderFirstRank
    // Kept for the badge's callers; the outline has sharp corners whatever it is.
    property real cornerRadius: 0

    antialiasing: true
    ShapePath {
        strokeWidth: -1
        fillColor: root.color
        PathSvg { path: LeaderBoardKit.hexagonPath(root.width, root.height) }
    }
}
