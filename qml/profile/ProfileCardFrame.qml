import QtQuick
import Velmora

// The frame of a profile card: the base colour, corners of 6 points.
Rectangle {
    radius: 6
    color: Theme.base0
    clip: true
}
