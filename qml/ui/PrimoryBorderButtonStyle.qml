import QtQuick
import Velmora

// The full-width outlined style of PrimaryBorderButton: no fill; only the label shrinks while pressed.
ButtonStyleBase {
    property color fgColor: Theme.neutralsBase1

    horizontalPadding: 20
    verticalPadding: 15
    fullWidth: true
    cornerRadius: 10
    outlineColor: Theme.primary
    outlineWidth: 1
    pressedScale: 0.98
    scalesLabelOnly: true
    contentColor: fgColor
}
