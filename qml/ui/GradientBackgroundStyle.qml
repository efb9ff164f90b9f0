import QtQuick
import Velmora

// The outlined style of BorderButton: a 1-point brand outline around an optional fill; only the label
// shrinks (to 98 %) while pressed.
ButtonStyleBase {
    property color fgColor: Theme.neutralsBase1
    property color backgroundColor: "transparent"

    horizontalPadding: 20
    verticalPadding: 15
    cornerRadius: 15
    fillColor: backgroundColor
    outlineColor: Theme.primary
    outlineWidth: 1
    pressedScale: 0.98
    scalesLabelOnly: true
    contentColor: fgColor
}
