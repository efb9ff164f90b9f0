import QtQuick
import Velmora

// The filled style of the course player's test button: wide padding, a thin outline.
ButtonStyleBase {
    horizontalPadding: 43.5
    verticalPadding: 15
    cornerRadius: 15
    fillColor: Theme.primary
    outlineColor: Theme.primary
    outlineWidth: 1
    pressedScale: 0.95
    contentColor: Theme.neutralsBase0
}
