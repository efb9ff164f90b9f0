import QtQuick
import Velmora

// The filled style of PrimaryButton: a rounded fill of `bgColor` with a 3-point outline of the same
// colour; the whole button shrinks to 95 % while pressed.
ButtonStyleBase {
    property color bgColor: Theme.primary
    // Draws exactly like a normal button; kept for the screens that pass it.
    property bool smallButton: false

    horizontalPadding: 20
    verticalPadding: 15
    cornerRadius: 10
    fillColor: bgColor
    outlineColor: bgColor
    outlineWidth: 3
    pressedScale: 0.95
    contentColor: Theme.neutralsBase0
}
